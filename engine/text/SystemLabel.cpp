/*
 * Shows a text as a sprite by laying it out at the view's content scale and replacing the whole
 * sprite frame whenever the text changes or a style is set.
 */
#include "engine/text/SystemLabel.h"

#include "engine/render/Texture.h"
#include "engine/scene/View.h"
#include "engine/text/TextLayout.h"

namespace engine {

SystemLabel* SystemLabel::create(std::string text, std::string fontName, float fontSize, Size dimensions,
                                 TextAlignment alignment, VerticalAlignment verticalAlignment) {
    return make<SystemLabel>(std::move(text),
                             TextStyle{std::move(fontName), fontSize, dimensions, alignment, verticalAlignment});
}

SystemLabel::SystemLabel(std::string text, TextStyle style) : text_(std::move(text)), style_(std::move(style)) {
    typeset();
}

void SystemLabel::setString(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    typeset();
}

void SystemLabel::setStyle(TextStyle style) {
    style_ = std::move(style);
    typeset();
}

void SystemLabel::typeset() {
    const TextLayout layout(text_, style_, View::shared().getContentScale());
    const Size picture = layout.getPictureSize();
    // The painter captures a copy of the layout, so it still works after this method has returned.
    const auto texture = makeOwned<Texture>("", picture, picture, false, [layout] { return layout.paint(); });
    const Point overhang{layout.getMargin(), layout.getMargin()};
    // The picture includes the margins but the frame's size does not: a box 100 wide with a margin
    // of 5 has a picture 110 wide.
    setSpriteFrame(makeOwned<SpriteFrame>("", texture, FrameLayout{{{}, picture}, -overhang, layout.getSize()}));
}

} // namespace engine
