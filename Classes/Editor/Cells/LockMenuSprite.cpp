#include "Editor/Cells/LockMenuSprite.h"

#include "Board/Bubble/BubbleFrames.h"
#include "Board/Rules/BubbleModel.h"
#include "Dialogs/Common/Widgets.h"
#include "Editor/Cells/CellArt.h"

using namespace engine;

namespace {

/// A family's codes end where those of the next begin.
constexpr int kFirstCodes[LockMenuSprite::kFamilies + 1] = {1, 7, 10, 16, 22, 28, 34, kLastLockPiece + 1};

} // namespace

std::string LockMenuSprite::getSpriteFrameWithLockTag(int family) {
    const bool isFamily = family >= 1 && family <= kFamilies;
    return BubbleFrames::getSpriteFrameNameWithIndex(kFirstCodes[isFamily ? family - 1 : 0]);
}

LockMenuSprite::LockMenuSprite(int family)
    : MenuItemSprite(ui::picture(getSpriteFrameWithLockTag(family)), ui::picture(getSpriteFrameWithLockTag(family)),
                     nullptr, {}) {
    setTag(family);
    changeBubbleLock();
}

void LockMenuSprite::changeBubbleLock() {
    const int first = kFirstCodes[getTag() - 1];
    const int next = bubbleLockProps_ + 1;
    bubbleLockProps_ = next > first && next < kFirstCodes[getTag()] ? next : first;
    // The images turn and not the button, whose hit box would then reach into its neighbours'.
    for (Node* image : {getNormalImage(), getSelectedImage()}) {
        image->setRotation(CellArt::showLockPiece(*static_cast<Sprite*>(image), bubbleLockProps_));
    }
}
