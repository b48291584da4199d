/*
 * Makes a menu button from two plate pictures and a system-font label, with the plate and the font
 * size chosen by the look.
 */
#include "Editor/Controls/EditButton.h"

#include "Dialogs/Common/Widgets.h"
#include "Editor/EditMetrics.h"
#include "Foundation/GameCodes.h"
#include "KRKit/Language/Localized.h"

using namespace engine;
using editor::px;

namespace {

/// In the order of EditButton::Look.
constexpr struct {
    const char* plate;
    float fontSize;
} kLooks[] = {{"line", 28}, {"tool", 24}, {"setting", 24}, {"back", 34}, {"play", 34}};

constexpr float kTextRaise = 3;
constexpr float kTextShare = 0.86f;

// Look::Tool with the state "on" gives "Editor/tool_on.png".
Sprite* plate(EditButton::Look look, const char* state) {
    return ui::picture(std::string("Editor/") + kLooks[toInt(look)].plate + "_" + state + ".png");
}

} // namespace

EditButton::EditButton(Look look, std::function<void()> onPress)
    : MenuItemSprite(plate(look, "on"), plate(look, "down"), nullptr,
                     [onPress = std::move(onPress)](MenuItem*) { onPress(); }),
      label_(SystemLabel::create("", "Arial", px(kLooks[toInt(look)].fontSize))) {
    ui::put(this, label_.get(), getContentCenter() + Point{0, px(kTextRaise)});
}

void EditButton::setText(const std::string& text) {
    label_->setString(text);
    const float room = getContentSize().width * kTextShare;
    // Shrinks a wide text but never enlarges a narrow one. On a plate 200 wide the room is 172: a
    // label of 344 gets the scale 0.5, and one of 100 gets 172 / 172 = 1.
    label_->setScale(room / std::max(room, label_->getContentSize().width));
}

std::string EditButton::textFor(const std::string& key) {
    return korvane::localizedText(key, "Text/TestText.plist");
}
