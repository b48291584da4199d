/*
 * Keeps a badge on a button as a tagged child, whose presence is the only record of whether it is
 * shown.
 */
#include "MainMenu/Buttons/NoticeBadge.h"

#include "Dialogs/Common/Widgets.h"
#include "KRKit/KRSupport/KRLabelSpriteFrame.h"

using namespace engine;

namespace {

constexpr int kBadgeTag = 7200;

} // namespace

void setNoticeBadge(Node* button, bool shown, Point position, float digitShift) {
    // Already as wanted. This lets callers repeat the same state every second without rebuilding
    // the badge.
    if (shown == (button->getChildByTag(kBadgeTag) != nullptr)) return;
    if (!shown) return button->removeChildByTag(kBadgeTag);

    Sprite* badge = ui::put(button, "MainMenuLayer/count.png", position, Node::kAboveSiblings);
    badge->setTag(kBadgeTag);
    auto* digit = korvane::KRLabelSpriteFrame::create("1", "FontBoosterCount/number_",
                                                      "MainMenuLayer/Font/FontBoosterCount.pvr.ccz");
    // A shift of 2 puts the digit 2 left of the centre and 2 above it.
    ui::put(badge, digit, badge->getContentCenter() + Point{-digitShift, digitShift});
}
