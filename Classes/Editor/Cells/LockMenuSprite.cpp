#include "Editor/Cells/LockMenuSprite.h"

#include "Board/Rules/BubbleModel.h"
#include "Editor/Cells/CellArt.h"

using namespace engine;

namespace {

/// A family's codes end where those of the next begin.
constexpr int kFirstCodes[LockMenuSprite::kFamilies + 1] = {1, 7, 10, 16, 22, 28, 34, kLastLockPiece + 1};

} // namespace

LockMenuSprite::LockMenuSprite(int family) : MenuItemSprite(Sprite::create(), Sprite::create(), nullptr, {}) {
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
