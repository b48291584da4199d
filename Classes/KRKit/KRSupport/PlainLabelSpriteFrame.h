#pragma once

#include "KRKit/KRSupport/KRLabelSpriteFrame.h"

namespace engine {

/// A sprite-frame label with a simpler layout: each byte is a character, letters stand on the bottom of their line,
/// and a byte without a frame takes no room.
class PlainLabelSpriteFrame : public korvane::KRLabelSpriteFrame {
public:
    static PlainLabelSpriteFrame* create(std::string_view text, std::string_view prefix, std::string_view textureFile,
                                         std::string_view infix = {});

private:
    void createFontChars() override;
    Size placeLine(std::string_view line, std::size_t firstIndex, float y);
};

} // namespace engine
