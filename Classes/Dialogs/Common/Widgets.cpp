/*
 * Builds sprites, panels and buttons in layers: picture and enlargedPicture replace a missing
 * image with an empty sprite, and the other functions build on them, which is why they can use the
 * results without a null check. Buttons pass through one function that centres their images.
 * Variants then alter only the pressed image, which is a sprite of its own even when both states
 * show the same frame.
 */
#include "Dialogs/Common/Widgets.h"

#include "Dialogs/Common/Lettering.h"
#include "KRKit/Resolution/KRResolutionHelper.h"
#include "KRKit/Resolution/ResValue.h"

using namespace engine;

namespace ui {
namespace {

// Marks the caption on its plate, so that setCaptions can find it again. Both plates of a button
// use it, each for its own child.
constexpr int kCaptionTag = 7100;

Sprite* orEmpty(Sprite* sprite) {
    return sprite ? sprite : Sprite::create();
}

Sprite* captionedPlate(const std::string& plate, const std::string& caption, float raise) {
    Sprite* sprite = picture(plate);
    // Lets the caption fade together with its plate.
    sprite->setCascadeOpacityEnabled(true);
    putCentered(sprite, caption, raise)->setTag(kCaptionTag);
    return sprite;
}

} // namespace

Sprite* picture(const std::string& frame) {
    return orEmpty(Sprite::createWithSpriteFrameName(frame));
}

float enlargement() {
    return korvane::KRResolutionHelper::sharedResolutionHelper()->getFitContentScale();
}

Sprite* enlargedPicture(const std::string& file) {
    Sprite* sprite = orEmpty(Sprite::create(file));
    sprite->setScale(enlargement());
    return sprite;
}

Sprite* put(Node* parent, const std::string& frame, Point position, int zOrder) {
    return put(parent, picture(frame), position, zOrder);
}

Sprite* putCentered(Node* parent, const std::string& frame, float raise, int zOrder) {
    return put(parent, frame, parent->getContentCenter() + Point{0, raise}, zOrder);
}

Node* panel(const std::string& backgroundFile) {
    Sprite* background = enlargedPicture(backgroundFile);
    // Anchored at its lower left corner, the background fills the node from the origin up.
    background->setAnchorPoint({0, 0});

    Node* node = Node::create();
    // The node takes the enlarged size but stays unscaled itself, so other children are not
    // enlarged with the background: 300 by 400 at 1.6 gives a panel of 480 by 640.
    node->setContentSize(background->getContentSize() * background->getScale());
    node->setAnchorPoint(kAnchorCenter);
    node->addChild(background);
    return node;
}

Sprite* addTitlePlate(Node* panel, const std::string& title, Point position, int zOrder) {
    // The inner put returns the plate, and the title is centred on that, so the title moves with
    // the plate.
    return putCentered(put(panel, "AlertButton/level_bg.png", position, zOrder), title, korvane::resNumber(5, 10));
}

MenuItemSprite* button(Node* normal, Node* pressed, OnPress onPress) {
    MenuItemSprite* item = MenuItemSprite::create(normal, pressed, std::move(onPress));
    centerImages(item);
    return item;
}

MenuItemSprite* button(const std::string& normal, const std::string& pressed, OnPress onPress) {
    return button(picture(normal), picture(pressed), std::move(onPress));
}

MenuItemSprite* zoomButton(const std::string& frame, float pressedScale, OnPress onPress) {
    MenuItemSprite* item = button(frame, frame, std::move(onPress));
    // The image is already anchored at its middle, so it grows or shrinks evenly about the
    // button's centre.
    item->getSelectedImage()->setScale(pressedScale);
    return item;
}

MenuItemSprite* dimButton(const std::string& frame, OnPress onPress) {
    MenuItemSprite* item = button(frame, frame, std::move(onPress));
    item->getSelectedImage()->setColor(kGray);
    return item;
}

void centerImages(MenuItemSprite* item) {
    for (Node* image : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()}) {
        // A button made here is given no disabled image, so that one may be null.
        if (!image) continue;
        image->setAnchorPoint(kAnchorCenter);
        image->setPosition(item->getContentCenter());
    }
}

MenuItemSprite* captionedButton(const Frames& plates, const Frames& captions, float raise, OnPress onPress) {
    return button(captionedPlate(plates.normal, captions.normal, raise),
                  captionedPlate(plates.pressed, captions.pressed, raise), std::move(onPress));
}

void setCaptions(MenuItemSprite* item, const Frames& captions) {
    // Works only on an item from captionedButton: the images of other buttons have no child with
    // this tag.
    item->getNormalImage()->getChildByTag<Sprite>(kCaptionTag)->setSpriteFrameName(captions.normal);
    item->getSelectedImage()->getChildByTag<Sprite>(kCaptionTag)->setSpriteFrameName(captions.pressed);
}

MenuItemSprite* okButton(OnPress onPress) {
    // Languages other than Chinese and Arabic share the "en" picture.
    const std::string suffix = isChinese() ? "zh.png" : isArabic() ? "ar.png" : "en.png";
    return button("AlertButton/btn_on_" + suffix, "AlertButton/btn_down_" + suffix, std::move(onPress));
}

MenuItemSprite* closeButton(const Node* panel, OnPress onPress) {
    MenuItemSprite* item = button("AlertButton/close.png", "AlertButton/close_down.png", std::move(onPress));
    const Size corner = panel->getContentSize();
    // For a panel of 600 by 800 and a button of 60 by 60, the inset is 20 and the middle lies at
    // 580, 780, so the button juts 10 points over both edges.
    const Size inset = item->getContentSize() / 3;
    item->setPosition({corner.width - inset.width, corner.height - inset.height});
    return item;
}

} // namespace ui
