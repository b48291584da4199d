/*
 * Splits script lines into words, turns words into checked values and finds the command that a
 * line names. CommandTable::run() goes through read(), where parse() takes the name and checks the
 * number of words before the same Arguments pass to the command's own reader. Words are used up
 * from front to back, so each reader starts where the last one stopped. A bad word throws a
 * ScriptError before any action runs.
 */
#include "tools/drive/Command.h"

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/scene/View.h"

namespace {

template <class Number>
Number parse(const std::string& text, const char* kind) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole word has to be used: "12x" stops early and is refused, as is "1.5" for an int.
    // from_chars also accepts "inf" and "nan" for a double, which isfinite turns away.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        throw ScriptError("\"" + text + "\" is not " + kind);
    }
    return value;
}

} // namespace

Arguments::Arguments(const std::string& line) {
    std::istringstream stream(line);
    for (std::string word;;) {
        // Looks at the first character only, so "#" inside a word, as in a#b, is kept, and so is
        // one at the start of a quoted word.
        const int next = (stream >> std::ws).peek();
        if (next == std::char_traits<char>::eof() || next == '#') break;
        // A word without quotes is always read; a quoted one only up to its closing quote.
        if (!(stream >> std::quoted(word))) throw ScriptError("a quote has no end");
        words_.push_back(word);
    }
}

std::string Arguments::word() {
    if (remaining() == 0) throw ScriptError("a word is missing");
    return words_[next_++];
}

double Arguments::number() {
    return parse<double>(word(), "a number");
}

int Arguments::integer() {
    return parse<int>(word(), "a whole number");
}

int Arguments::count() {
    const int value = integer();
    if (value < 0) throw ScriptError("a count cannot be negative");
    return value;
}

double Arguments::seconds() {
    const double value = number();
    if (value < 0) throw ScriptError("a time cannot be negative");
    if (value > kLongestSeconds) throw ScriptError(engine::format("a time is %.0f seconds at most", kLongestSeconds));
    return value;
}

engine::Point Arguments::point() {
    const double x = number();
    const double y = number();
    const engine::Size frame = engine::View::shared().getFrameSize();
    if (x < 0 || y < 0 || x > frame.width || y > frame.height) {
        throw ScriptError(engine::format("%g %g lies outside the frame of %gx%g", x, y, frame.width, frame.height));
    }
    return {x, y};
}

CommandTable::CommandTable(std::initializer_list<Command> commands) {
    // emplace keeps the first command of a name and ignores a later one.
    for (const Command& command : commands) registry().emplace(command.name, command);
}

std::map<std::string, Command>& CommandTable::registry() {
    // Created on first use, because the tables of other files are constructed before main in no
    // fixed order and each needs the map to exist.
    static std::map<std::string, Command> commands;
    return commands;
}

const Command* CommandTable::parse(Arguments& arguments) {
    if (arguments.remaining() == 0) return nullptr;
    const std::string name = arguments.word();
    if (!all().contains(name)) throw ScriptError("there is no such command; --help lists them");

    const Command& command = all().at(name);
    // The parameter text is split like a script line: "FRAME [SECONDS]" gives 2 words at most and,
    // less one for the bracket, 1 at least.
    const std::size_t most = Arguments(command.parameters).remaining();
    const std::size_t least = most - std::ranges::count(std::string_view(command.parameters), '[');
    if (arguments.remaining() < least || arguments.remaining() > most) {
        throw ScriptError("usage: " + name + " " + command.parameters);
    }
    // Points into the registry. A std::map does not move its entries, so the pointer outlasts
    // later additions.
    return &command;
}

std::optional<LineAction> CommandTable::read(const std::string& line) {
    Arguments arguments(line);
    const Command* command = parse(arguments);
    if (!command) return std::nullopt;
    return command->read(arguments);
}

void CommandTable::run(Driver& driver, const std::string& line) {
    if (const std::optional<LineAction> action = read(line)) (*action)(driver);
}
