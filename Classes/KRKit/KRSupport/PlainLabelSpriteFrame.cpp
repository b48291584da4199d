#include "KRKit/KRSupport/PlainLabelSpriteFrame.h"

#include <algorithm>

#include "KRKit/Util/KRStringUtil.h"
#include "engine/render/Sprite.h"

namespace engine {

PlainLabelSpriteFrame* PlainLabelSpriteFrame::create(std::string_view text, std::string_view prefix,
                                                     std::string_view textureFile, std::string_view infix) {
    return engine::create<PlainLabelSpriteFrame>(&KRLabelSpriteFrame::initWithString, text, prefix, textureFile, infix);
}

void PlainLabelSpriteFrame::createFontChars() {
    auto lines = korvane::KRStringUtil::split(text_, "\n");
    if (!lines.empty() && lines.back().empty()) lines.pop_back();

    std::size_t index = text_.size() - std::ranges::count(text_, '\n');
    Size size;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line != lines.rbegin()) size.height += characterOffset_.y;
        index -= line->size();
        const Size lineSize = placeLine(*line, index, size.height);
        size = {std::max(size.width, lineSize.width), size.height + lineSize.height};
    }
    setContentSize(size);
}

Size PlainLabelSpriteFrame::placeLine(std::string_view line, std::size_t firstIndex, float y) {
    Size largest;
    float pen = 0;
    bool hasLetters = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == ' ') pen += largest.width;
        SpriteFrame* frame = frameFor({line[i]});
        if (!frame) continue;
        Sprite* letter = showLetter(firstIndex + i, frame);
        letter->setAnchorPoint({0, 0});
        letter->setPosition({pen, y});
        const Size size = frame->getSize();
        largest = {std::max(largest.width, size.width), std::max(largest.height, size.height)};
        pen += size.width + characterOffset_.x;
        hasLetters = true;
    }
    return {hasLetters ? pen - characterOffset_.x : 0, largest.height};
}

} // namespace engine
