/*
 * Lays out the palette's buttons in rows of twelve and passes each tap on to the CellEditor. The
 * order of the calls in the constructor is the layout, because place puts every item into the slot
 * that nextSlot_ names and then moves on by one. The palette itself keeps no selection; which cell
 * is changed, and how, is left to the editor.
 */
#include "Editor/Controls/Palette.h"

#include "Board/Bubble/BubbleFrames.h"
#include "Dialogs/Common/Widgets.h"
#include "Editor/Cells/CellArt.h"
#include "Editor/Cells/LockMenuSprite.h"
#include "Editor/Controls/EditButton.h"
#include "Editor/EditMetrics.h"
#include "Editor/Grid/CellEditor.h"

using namespace engine;
using editor::px;

namespace {

constexpr int kColumns = 12;
constexpr float kSlotSize = 61;
constexpr Point kFirstSlot{48.5f, 1238};
constexpr float kImageScale = 0.78f;

// clang-format off
using enum BubbleColor;
constexpr BubbleColor kKinds[] = {
    Pink, Red, Yellow, Blue, Purple, Green, Undrawn, Stone, Hollow, Animal, Thorn, Cloud,
    LightBomb, Bomb, Wood1, Wood2, Wood3, RingRight, RingLeft, ThreeMoreShots, OneMoreShot, OneFewerShot, Copy, Quimbs,
    Rocket0, Rocket60, Rocket120, Rocket180, Paint, BlackHole};
// clang-format on

Point slotCenter(int slot) {
    // Slots count from the left and then downwards. Slot 13 is column 1 of row 1, so its centre is
    // (48.5 + 61, 1238 - 61) = (109.5, 1177) before px converts it.
    return px(kFirstSlot + Point(slot % kColumns, -(slot / kColumns)) * kSlotSize);
}

} // namespace

Palette::Palette(CellEditor& editor) : editor_(editor) {
    addKinds();
    addCovers();
    // The halves have a row to themselves.
    nextSlot_ += kColumns - nextSlot_ % kColumns;
    // The 30 kinds and 5 covers take slots 0 to 34, so the row break moves nextSlot_ from 35 to
    // 36, and the twelve halves fill 36 to 47.
    addHalves();
    addMarks();
    addLocks();
    addChangeColor();
}

void Palette::addKinds() {
    for (const BubbleColor kind : kKinds) {
        const auto createImage = [kind] {
            Sprite* image = CellArt::createImage(kind);
            if (isRocket(kind)) CellArt::addRocketSprite(image, kind);
            return image;
        };
        addItem(createImage, [=, this] { editor_.bubbleMenuCallBack(kind); });
    }
}

void Palette::addCovers() {
    const std::pair<BubbleProps, std::function<void()>> covers[] = {
        {BubbleProps::Fog, [this] { editor_.fogMenuCallBack(); }},
        {BubbleProps::Ice, [this] { editor_.iceMenuCallBack(); }},
        {BubbleProps::LayeredIce, [this] { editor_.limitIceMenuCallBack(); }},
        {BubbleProps::Gift, [this] { editor_.giftMenuCallBack(); }},
        {BubbleProps::Fly, [this] { editor_.flyMenuCallback(); }},
    };
    for (const auto& [cover, toggle] : covers) addItem([kind = cover] { return CellArt::createCover(kind); }, toggle);
}

void Palette::addMarks() {
    for (const auto status : {BubbleOpenCloseStatus::Open, BubbleOpenCloseStatus::Closed}) {
        addItem([=] { return ui::picture(BubbleFrames::face(status)); },
                [=, this] { editor_.openCloseMenuCallBack(status); });
    }
}

void Palette::addHalves() {
    using enum CellEditor::Side;
    for (const CellEditor::Side side : {Left, Right}) {
        for (const BubbleColor color : {Pink, Red, Yellow, Blue, Purple, Green}) {
            const std::string frame = side == Left ? BubbleFrames::leftHalf(color) : BubbleFrames::rightHalf(color);
            // The picture function may capture by reference because addItem calls it at once and
            // does not keep it. The press function outlives the loop and so needs copies.
            addItem([&] { return ui::picture(frame); }, [=, this] { editor_.doubleColorMenuCallBack(side, color); });
        }
    }
}

void Palette::addLocks() {
    for (int family = 1; family <= LockMenuSprite::kFamilies; ++family) {
        LockMenuSprite* button = LockMenuSprite::create(family);
        // The button holds this callback itself, so the plain pointer is valid whenever it runs.
        // The editor gets the button and not a code, since the piece that it shows can change.
        button->setCallback([this, button](MenuItem*) { editor_.lockMenuItemCallBack(*button); });
        place(button);
    }
}

void Palette::addChangeColor() {
    // This button skips place, which would squeeze it into one slot. With nextSlot_ at 57 it is
    // centred on slot 58 and covers the last three of its row.
    auto* button = EditButton::create(EditButton::Look::Tool, [this] { editor_.changeColorCallBack(); });
    button->setKey("ChangeColor");
    // It is three slots wide.
    ui::put(this, button, slotCenter(nextSlot_ + 1));
}

void Palette::addItem(const std::function<Node*()>& createImage, std::function<void()> onPress) {
    place(
        MenuItemSprite::create(createImage(), createImage(), [onPress = std::move(onPress)](MenuItem*) { onPress(); }));
}

void Palette::place(MenuItemSprite* item) {
    const Size image = item->getNormalImage()->getContentSize();
    // Large pictures shrink to the slot and small ones stop at 0.78: if px(61) is 61, a picture
    // 122 wide gets 0.5. The 1.0f keeps the divisor above zero for an empty picture.
    const float scale = std::min(kImageScale, px(kSlotSize) / std::max({image.width, image.height, 1.0f}));
    item->getNormalImage()->setScale(scale);
    item->getSelectedImage()->setScale(scale * CellArt::kPressedScale);
    item->setContentSize(px(Size{kSlotSize, kSlotSize}));
    ui::centerImages(item);
    ui::putCentered(item, "Editor/slot.png", 0, -1);
    ui::put(this, item, slotCenter(nextSlot_++));
}
