#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/text/TextStyle.h"

namespace engine {

/// UTF-8 text in an outline font: wrapped, shaped, and right to left where the script is. It is white until it is given
/// a colour, and has its anchor in the middle.
class SystemLabel : public Sprite {
public:
    static SystemLabel* create(std::string text, std::string fontName, float fontSize, Size dimensions = {},
                               TextAlignment alignment = TextAlignment::Center,
                               VerticalAlignment verticalAlignment = VerticalAlignment::Top);
    SystemLabel(std::string text, TextStyle style);

    const std::string& getString() const { return text_; }
    void setString(std::string text);

    const TextStyle& getStyle() const { return style_; }
    void setStyle(TextStyle style);

    NodeSummary summary() const override { return {{}, text_}; }

private:
    void typeset();

    std::string text_;
    TextStyle style_;
};

} // namespace engine
