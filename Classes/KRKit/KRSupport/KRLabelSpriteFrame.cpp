/*
 * Shows a text as sprite frames, one for each character, found in the shared frame cache under
 * prefix, infix, character and ".png". A change of the text, the spacing or the rule for spaces
 * hides the letters and lays out the whole text again. Lines are placed downward from the first,
 * and the node that holds the letters is then lifted by the height of the later ones.
 */
#include "KRKit/KRSupport/KRLabelSpriteFrame.h"

#include <algorithm>
#include <optional>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/Characters.h"

using namespace engine;

namespace korvane {

KRLabelSpriteFrame* KRLabelSpriteFrame::create(std::string_view text, std::string_view prefix,
                                               std::string_view textureFile, std::string_view infix) {
    return engine::create<KRLabelSpriteFrame>(&KRLabelSpriteFrame::initWithString, text, prefix, textureFile, infix);
}

// The texture file is not read, so the frames must be in the cache before a text is set.
bool KRLabelSpriteFrame::initWithString(std::string_view text, std::string_view prefix, std::string_view,
                                        std::string_view infix) {
    framePrefix_ = std::string(prefix).append(infix);
    setString(text);
    return true;
}

void KRLabelSpriteFrame::setString(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    updateFontChars();
}

void KRLabelSpriteFrame::setCharacterOffset(Point offset) {
    // The new value is stored in any case; only a real change costs a new layout.
    if (std::exchange(characterOffset_, offset) != offset) updateFontChars();
}

void KRLabelSpriteFrame::setIgnoreSpaceCharacter(bool ignore) {
    if (std::exchange(ignoreSpaces_, ignore) != ignore) updateFontChars();
}

void KRLabelSpriteFrame::updateFontChars() {
    hideLetters();
    createFontChars();
}

SpriteFrame* KRLabelSpriteFrame::frameFor(const std::string& character) const {
    // A null frame makes the layout treat the character as a space, and so does a name the cache
    // does not find.
    return character == " " ? nullptr : SpriteFrameCache::shared().find(framePrefix_ + character + ".png");
}

void KRLabelSpriteFrame::createFontChars() {
    struct Line {
        float pen = 0, width = 0, height = 0, widestLetter = 0;
        bool hasLetters = false;
    } line;
    std::optional<float> baseline, firstLineHeight;
    float width = 0;
    float laterLinesHeight = 0;

    const std::u32string characters = toCharacters(text_);
    for (std::size_t index = 0; index < characters.size(); ++index) {
        if (characters[index] == '\n') {
            // An empty line has no height, so it moves the text down by the offset alone.
            const float step = line.height + characterOffset_.y;
            if (!firstLineHeight) firstLineHeight = line.height;
            if (baseline) *baseline -= step;
            laterLinesHeight += step;
            width = std::max(width, line.width);
            line = {};
        } else if (SpriteFrame* frame = frameFor(toUtf8(characters[index]))) {
            const Size size = frame->getSize();
            // The first letter sets the middle line for its row, and later letters are centred on
            // it whatever their height.
            if (!baseline) baseline = size.height / 2;
            // The index counts spaces and line feeds too, so letter numbers can have gaps.
            Sprite* letter = showLetter(index, frame);
            letter->setAnchorPoint({0, 0.5f});
            letter->setPosition({line.pen, *baseline});
            line.pen += size.width + characterOffset_.x;
            // The offset counts only between letters: two letters of 10 with an offset of 2 give a
            // width of 22, while the pen stands at 24.
            line.width += size.width + (line.hasLetters ? characterOffset_.x : 0);
            line.height = std::max(line.height, size.height);
            line.widestLetter = std::max(line.widestLetter, size.width);
            line.hasLetters = true;
        } else if (!ignoreSpaces_) {
            // A space is as wide as the widest letter so far in its line, so one at the start does
            // not move the pen.
            line.pen += line.widestLetter;
            line.width += line.widestLetter + characterOffset_.x;
        }
    }
    // The last line ends without a line feed, so its width is compared here. Two lines of 20 with
    // a y offset of 4 give a height of 20 + 24 = 44.
    setContentSize({std::max(width, line.width), firstLineHeight.value_or(line.height) + laterLinesHeight});
    letters_->setPosition({0, laterLinesHeight});
}

} // namespace korvane
