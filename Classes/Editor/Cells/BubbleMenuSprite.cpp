/*
 * Shows one grid cell as a tappable item: its two images carry the kind, and covers, marks, a lock
 * piece, halves and name tags are stacked on it as children. Those decorations sit in RefPtr slots
 * that attach fills or swaps, so that slot and child change together. Rocket pieces differ: they
 * hang on the two images and are taken off before the images are replaced. The methods here that
 * change the kind, a cover or the mark end in refreshColorLabel, which picks the name tag from the
 * state reached by then.
 */
#include "Editor/Cells/BubbleMenuSprite.h"

#include <numbers>

#include "Board/Bubble/BubbleFrames.h"
#include "Dialogs/Common/Widgets.h"
#include "Editor/Cells/CellArt.h"
#include "Editor/EditMetrics.h"

using namespace engine;
using editor::px;

namespace {

/// As high as a line, so that the hit boxes of a grid neither overlap nor leave gaps.
constexpr Size kHitBox{CellArt::kBubbleSize, CellArt::kBubbleSize* std::numbers::sqrt3_v<float> / 2};
constexpr float kGiftScale = 0.6f;
constexpr float kFlyRaise = 16;
constexpr float kLabelSize = 20;

// Kinds that are not listed, such as Undrawn, get "None" from getColorString, while
// BubbleColor::None itself is listed and reads "Black".
constexpr std::pair<BubbleColor, const char*> kColorNames[] = {
    {BubbleColor::None, "Black"},          {BubbleColor::Pink, "Pink"},          {BubbleColor::Red, "Red"},
    {BubbleColor::Yellow, "Yell"},         {BubbleColor::Blue, "Blue"},          {BubbleColor::Purple, "Purp"},
    {BubbleColor::Green, "Green"},         {BubbleColor::LightBomb, "Light"},    {BubbleColor::Bomb, "Bomb"},
    {BubbleColor::ThreeMoreShots, "Add3"}, {BubbleColor::Rocket0, "RLeft"},      {BubbleColor::Rocket60, "RLeftUp"},
    {BubbleColor::Rocket120, "RRightUp"},  {BubbleColor::Rocket180, "RRight"},   {BubbleColor::Quimbs, "Quimbs"},
    {BubbleColor::OneMoreShot, "Add1"},    {BubbleColor::OneFewerShot, "Less1"}, {BubbleColor::Paint, "Paint"},
    {BubbleColor::BlackHole, "BHole"},
};

/// A name on a dark tab, which reads on any cover.
Sprite* createNameTag(const std::string& name) {
    Sprite* tag = ui::picture("Editor/name_tag.png");
    tag->setCascadeOpacityEnabled(true);
    auto* label = ui::put(tag, SystemLabel::create(name, "Aril", px(kLabelSize)), tag->getContentCenter());
    label->setScale(std::min(1.0f, tag->getContentSize().width / label->getContentSize().width));
    return tag;
}

} // namespace

BubbleMenuSprite::BubbleMenuSprite(BubbleColor kind, Callback onTap)
    : MenuItemSprite(nullptr, nullptr, nullptr, std::move(onTap)) {
    changeSpriteWithColor(kind);
    // Hiding is only a matter of opacity. changeSpriteWithColor does not raise it again, so a
    // caller that gives a hidden cell a kind has to show the cell as well.
    if (kind == BubbleColor::None) noneSprite();
}

void BubbleMenuSprite::changeSpriteWithColor(BubbleColor kind) {
    removeLimitNumberSprite();
    removeRocketSprite();
    setBubbleColor(kind);
    Sprite* normal = CellArt::createImage(kind);
    Sprite* pressed = CellArt::createImage(kind);
    pressed->setScale(CellArt::kPressedScale);
    if (isRocket(kind)) addRocketSprite(normal, pressed, kind);
    setNormalImage(normal);
    setSelectedImage(pressed);
    setContentSize(px(kHitBox));
    ui::centerImages(this);
    if (kind == CellArt::kLimitFog) attach(limitNumberSprite_, ui::picture(BubbleFrames::named("limit_3")), kMarkZ);

    // Only the two images turn invisible; the halves are children of the cell and not of the
    // images. A change from double to double keeps the halves, and any other kind drops them.
    if (kind == BubbleColor::DoubleColor) {
        getNormalImage()->setOpacity(0);
        getSelectedImage()->setOpacity(0);
    } else {
        removeDoubleLeftSprite();
        removeDoubleRightSprite();
    }
    refreshColorLabel();
}

std::string BubbleMenuSprite::getColorString() const {
    for (const auto& [kind, name] : kColorNames) {
        if (kind == bubbleColor_) return name;
    }
    return "None";
}

void BubbleMenuSprite::addCover(BubbleProps cover) {
    Sprite* sprite = CellArt::createCover(cover);
    // Props that are no cover have to stop here, before covers_[cover] makes an entry, because
    // hasCover asks only whether the key exists.
    if (!sprite) return;
    attach(covers_[cover], sprite, cover == BubbleProps::Fly ? kFlyZ : kCoverZ);
    if (cover == BubbleProps::Gift) sprite->setScale(kGiftScale);
    if (cover == BubbleProps::Fly) sprite->setPositionY(sprite->getPositionY() + px(kFlyRaise));
    refreshColorLabel();
}

bool BubbleMenuSprite::removeCover(BubbleProps cover) {
    if (!hasCover(cover)) return false;
    // The node that extract returns keeps its RefPtr until the end of the statement, so the sprite
    // is still alive while removeChild works on it.
    removeChild(covers_.extract(cover).mapped());
    refreshColorLabel();
    return true;
}

BubbleProps BubbleMenuSprite::getProps() const {
    using enum BubbleProps;
    // The order of the list is the precedence, and the first match wins. A cell with fog and a
    // gift gives Fog; an Undrawn cell gives Ice if it has ice, but RandomColor if it has only the
    // dragon. RandomColor is read from the kind, as it has no entry in covers_.
    for (const BubbleProps props : {Fog, Ice, RandomColor, Fly, LayeredIce, Gift}) {
        if (props == RandomColor ? bubbleColor_ == BubbleColor::Undrawn : hasCover(props)) return props;
    }
    return None;
}

Sprite* BubbleMenuSprite::getCoverSprite(BubbleProps cover) const {
    const auto found = covers_.find(cover);
    return found == covers_.end() ? nullptr : found->second.get();
}

void BubbleMenuSprite::changeLockSprite(int code) {
    bubbleLockProps_ = code;
    attach(bubbleLockSprite_, code != 0 ? Sprite::create() : nullptr, kLockZ);
    if (bubbleLockSprite_) bubbleLockSprite_->setRotation(CellArt::showLockPiece(*bubbleLockSprite_, code));
}

void BubbleMenuSprite::addOpenCloseSprite(BubbleOpenCloseStatus status) {
    using enum BubbleOpenCloseStatus;
    if (status == None) return;
    // Makes the same mark a toggle: Open on a closed cell swaps the mark, and a second Open takes
    // it off.
    if (status == status_) return removeOpenCloseSprite();
    status_ = status == Open ? Open : Closed;
    attach(openCloseSprite_, ui::picture(BubbleFrames::face(status_)), kMarkZ);
    refreshColorLabel();
}

void BubbleMenuSprite::removeOpenCloseSprite() {
    status_ = BubbleOpenCloseStatus::None;
    attach(openCloseSprite_, nullptr, kMarkZ);
    refreshColorLabel();
}

void BubbleMenuSprite::addDoubleLeftSprite(BubbleColor color) {
    if (!isPlainColor(color)) return;
    left_.color = color;
    attach(left_.sprite, ui::picture(BubbleFrames::leftHalf(color)), kHalfZ);
}

void BubbleMenuSprite::addDoubleRightSprite(BubbleColor color) {
    if (!isPlainColor(color)) return;
    right_.color = color;
    attach(right_.sprite, ui::picture(BubbleFrames::rightHalf(color)), kHalfZ);
}

void BubbleMenuSprite::addRocketSprite(Sprite* normal, Sprite* pressed, BubbleColor kind) {
    removeRocketSprite();
    for (Sprite* image : {normal, pressed}) {
        for (Sprite* piece : CellArt::addRocketSprite(image, kind)) rocketSprites_.emplace_back(piece);
    }
}

void BubbleMenuSprite::removeRocketSprite() {
    for (const RefPtr<Sprite>& piece : rocketSprites_) piece->removeFromParent();
    rocketSprites_.clear();
}

void BubbleMenuSprite::removeHalf(Half& half) {
    removeChild(half.sprite);
    half = {};
}

void BubbleMenuSprite::attach(RefPtr<Sprite>& slot, Sprite* sprite, ZOrder zOrder) {
    // The old sprite has to leave the cell before the slot is overwritten, since the slot is what
    // tells which child to remove.
    removeChild(slot);
    slot = sprite;
    if (sprite) ui::put(this, sprite, getContentCenter(), zOrder);
}

// A closed mark wins over fog, so at most one tag exists. With both, only openCloseColoLabel_ is
// filled; once the mark goes, fogColorLabel_ gets the tag. Each call builds the tag anew, which
// also picks up a changed kind.
void BubbleMenuSprite::refreshColorLabel() {
    const bool isClosed = status_ == BubbleOpenCloseStatus::Closed;
    attach(openCloseColoLabel_, isClosed ? createNameTag(getColorString()) : nullptr, kLabelZ);
    attach(fogColorLabel_, hasCover(BubbleProps::Fog) && !isClosed ? createNameTag(getColorString()) : nullptr,
           kLabelZ);
}
