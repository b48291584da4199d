/*
 * Turns JSON text into engine objects by recursive descent over a single cursor, next_.
 * objectWithString starts a run; scanObject looks at one character to choose a scanner, and the
 * dictionary and array scanners call back into it for their contents. A failed scan adds an error
 * and answers false, and the levels around it add theirs in turn, from the inside out. Nothing
 * rewinds the cursor, so a false has to end the whole run.
 */
#include "KRKit/Json/KRJsonParser.h"

#include <charconv>
#include <cstring>

#include "KRKit/Json/JsonEscapes.h"
#include "KRKit/Values/KRNull.h"
#include "KRKit/Values/KRNumber.h"
#include "engine/core/Log.h"

using namespace engine;

namespace korvane {
namespace {

// A plain comparison, because std::isdigit is undefined for the negative chars that UTF-8 bytes
// can be.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Counts the bytes that follow the lead byte, then writes six bits into each, highest first. 0xE9
// has one: 0xC0 | 3 gives 0xC3, and 0x80 | 0x29 gives 0xA9.
void appendUtf8(std::string& text, char32_t codePoint) {
    constexpr unsigned char kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    int following = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= 0x10000);
    text += static_cast<char>(kLeads[following] | codePoint >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (codePoint >> 6 * following & 0x3F));
}

} // namespace

Object* KRJsonParser::objectWithString(const char* text) {
    beginRun();
    next_ = text;

    Value value;
    // Has to come first, as the scanners read *next_ without a null check.
    if (!text) {
        addError(KRJsonError::NoInput, "Json string is NULL");
    } else if (!scanObject(value)) {
        return nullptr;
    } else if (!scanIsAtEnd()) {
        addError(KRJsonError::TrailingGarbage, "Garbage after JSON");
    } else if (!dynamic_cast<Dictionary*>(value.get()) && !dynamic_cast<Array*>(value.get())) {
        // A lone 5 or "abc" scans well but is refused here. With more text behind it, the garbage
        // error is the one reported.
        addError(KRJsonError::Fragment, "Valid fragment, but not JSON");
    } else {
        return autoreleased(value);
    }
    return nullptr;
}

bool KRJsonParser::scanObject(Value& value) {
    skipWhitespace();
    // The opening character is consumed here, so the scanRestOf methods start right behind it.
    if (accept('{')) return scanRestOfDictionary(value);
    if (accept('[')) return scanRestOfArray(value);
    if (accept('"')) {
        std::string text;
        if (!scanRestOfString(text)) return false;
        value = makeOwned<String>(std::move(text));
        return true;
    }
    if (*next_ == '-' || isDigit(*next_)) return scanNumber(value);

    // Only peeks, so that scanWord can match the word from its first letter. The value is set
    // before the word is checked, and counts only when the answer is true.
    switch (*next_) {
        case 't':
            value = KRNumber::create(true);
            return scanWord("true");
        case 'f':
            value = KRNumber::create(false);
            return scanWord("false");
        case 'n':
            value = KRNull::create();
            return scanWord("null");
        case '+':
            return fail(KRJsonError::Number, "Leading + disallowed in number");
        case '\0':
            return fail(KRJsonError::EndOfInput, "Unexpected end of string");
        default:
            return fail(KRJsonError::Parse, "Unrecognised leading character");
    }
}

bool KRJsonParser::scanIsAtEnd() {
    skipWhitespace();
    return *next_ == '\0';
}

bool KRJsonParser::scanWord(std::string_view word) {
    // The ending zero matches no letter, so a cut-off "tru" fails without running past the text.
    for (const char letter : word) {
        if (!accept(letter)) return fail(KRJsonError::Parse, "Expected '" + std::string(word) + "'");
    }
    return true;
}

bool KRJsonParser::scanNumber(Value& value) {
    const char* start = next_;
    accept('-');
    // A leading zero must be the whole integer part: 0.5 and -0 pass, 01 does not.
    if (accept('0')) {
        if (isDigit(*next_)) return fail(KRJsonError::Number, "Leading 0 disallowed in number");
    } else if (!skipDigits()) {
        return fail(KRJsonError::Number, "No digits after initial minus");
    }
    if (accept('.') && !skipDigits()) return fail(KRJsonError::Number, "No digits after decimal point");
    if (accept('e') || accept('E')) {
        // The sign is optional, and at most one is taken: 1e-5 passes, while 1e-+5 fails for want
        // of digits.
        if (!accept('-')) accept('+');
        if (!skipDigits()) return fail(KRJsonError::Number, "No digits after exponent");
    }

    const String written({start, next_});
    value = KRNumber::create(&written);
    return true;
}

bool KRJsonParser::scanRestOfDictionary(Value& value) {
    // Counted before the recursion, since each level of nesting also takes call stack. The
    // matching leaveContainer runs only at the closing brace.
    if (!enterContainer()) return false;
    const auto dictionary = makeOwned<Dictionary>();
    while (*next_) {
        skipWhitespace();
        if (accept('}')) {
            leaveContainer();
            value = dictionary;
            return true;
        }
        if (!scanMember(*dictionary)) return false;
        // An error only for a comma right before the brace: {"a":1 "b":2} passes, {"a":1,} does
        // not.
        if (!scanSeparator('}')) return fail(KRJsonError::TrailingComma, "Trailing comma disallowed in object");
    }
    return fail(KRJsonError::EndOfInput, "End of input while parsing object");
}

bool KRJsonParser::scanMember(Dictionary& dictionary) {
    if (!accept('"')) return fail(KRJsonError::Parse, "Object key string expected");
    std::string key;
    if (!scanRestOfString(key)) return false;

    skipWhitespace();
    if (!accept(':')) return fail(KRJsonError::Parse, "Expected ':' separating key and value");

    Value member;
    // Adds the key to the trace, behind the inner error that says what was wrong with the value.
    if (!scanObject(member)) return fail(KRJsonError::Parse, "Object value expected for key: " + key);
    dictionary.set(std::move(key), std::move(member));
    return true;
}

bool KRJsonParser::scanRestOfArray(Value& value) {
    if (!enterContainer()) return false;
    const auto array = makeOwned<Array>();
    while (*next_) {
        skipWhitespace();
        if (accept(']')) {
            leaveContainer();
            value = array;
            return true;
        }
        Value item;
        if (!scanObject(item)) return fail(KRJsonError::Parse, "Expected value while parsing array");
        array->add(item);
        // [1,,2] gets past this check, as the second comma is not the closing bracket, and then
        // fails in the next call of scanObject.
        if (!scanSeparator(']')) return fail(KRJsonError::TrailingComma, "Trailing comma disallowed in array");
    }
    return fail(KRJsonError::EndOfInput, "End of input while parsing array");
}

bool KRJsonParser::scanSeparator(char closing) {
    skipWhitespace();
    if (!accept(',')) return true;
    skipWhitespace();
    return *next_ != closing;
}

bool KRJsonParser::scanRestOfString(std::string& text) {
    do {
        // Copies bytes in runs up to the next quote, backslash or control byte. UTF-8 sequences
        // pass through unaltered, as their bytes are all 0x80 or above.
        const char* run = next_;
        while (*next_ && !m_ctrl[static_cast<unsigned char>(*next_)]) ++next_;
        text.append(run, next_);

        if (accept('"')) return true;
        if (!accept('\\'))
            return fail(KRJsonError::ControlCharacter, format("Unescaped control character '0x%x'", *next_));
        if (!scanEscape(text)) return false;
    } while (*next_);
    return fail(KRJsonError::EndOfInput, "Unexpected EOF while parsing string");
}

bool KRJsonParser::scanEscape(std::string& text) {
    if (accept('u')) {
        char32_t codePoint = 0;
        if (!scanUnicodeChar(codePoint)) return fail(KRJsonError::Unicode, "Broken unicode character");
        appendUtf8(text, codePoint);
    } else if (accept('/')) {
        text += '/';
    } else if (const auto place = kJsonEscapeLetters.find(*next_); place != std::string_view::npos) {
        // The two tables run in parallel: the letter's place in one is the place of its byte in
        // the other.
        text += kJsonEscapedBytes[place];
        ++next_;
    } else {
        return fail(KRJsonError::Escape, format("Illegal escape sequence '0x%x'", static_cast<unsigned char>(*next_)));
    }
    return true;
}

bool KRJsonParser::scanUnicodeChar(char32_t& codePoint) {
    if (!scanHexQuad(codePoint)) return fail(KRJsonError::Unicode, "Missing hex quad");
    if (isLowSurrogate(codePoint)) return fail(KRJsonError::Unicode, "Invalid high character in surrogate pair");
    // A unit outside both surrogate ranges is a whole code point.
    if (!isHighSurrogate(codePoint)) return true;

    char32_t low = 0;
    if (!accept('\\') || !accept('u') || !scanHexQuad(low)) {
        return fail(KRJsonError::Unicode, "Missing low character in surrogate pair");
    }
    if (!isLowSurrogate(low)) return fail(KRJsonError::Unicode, "Invalid low surrogate char");
    // Each half carries ten bits: for D83D DE00, 0x10000 + (0x3D << 10) + 0x200 gives 0x1F600.
    codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
    return true;
}

bool KRJsonParser::scanHexQuad(char32_t& unit) {
    unsigned number = 0;
    // strnlen keeps from_chars from reading beyond the ending zero. For an unsigned number
    // from_chars takes neither a sign nor a 0x prefix, so a full quad is exactly four hex digits;
    // 12G4 stops after two.
    const char* end = std::from_chars(next_, next_ + strnlen(next_, 4), number, 16).ptr;
    if (end - next_ != 4) return fail(KRJsonError::Unicode, "Missing hex digit in quad");
    unit = number;
    next_ = end;
    return true;
}

// Takes bytes 9 to 13 and the space, so vertical tab and form feed count as whitespace too.
void KRJsonParser::skipWhitespace() {
    while (*next_ == ' ' || (*next_ >= '\t' && *next_ <= '\r')) ++next_;
}

bool KRJsonParser::skipDigits() {
    const char* start = next_;
    while (isDigit(*next_)) ++next_;
    return next_ != start;
}

// Must not be asked for the zero character: it would match the end and carry next_ past the text.
bool KRJsonParser::accept(char expected) {
    if (*next_ != expected) return false;
    ++next_;
    return true;
}

} // namespace korvane
