#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "engine/input/Menu.h"
#include "engine/render/Sprite.h"

/// The pieces that screens are put together from. None of these gives null: a picture that the package lacks is
/// reported, and an empty sprite stands in for it.
namespace ui {

using OnPress = engine::MenuItem::Callback;

engine::Sprite* picture(const std::string& frame);
/// A whole texture that is kept at the size of the small screens, scaled up for the running one.
engine::Sprite* enlargedPicture(const std::string& file);
/// 1.6 on a large phone, 2 on a large tablet, else 1.
float enlargement();

/// Positions a node and adds it.
template <std::derived_from<engine::Node> T>
T* put(engine::Node* parent, T* node, engine::Point position, int zOrder = 0) {
    node->setPosition(position);
    parent->addChild(node, zOrder);
    return node;
}

/// Adds a picture with its middle at a position.
engine::Sprite* put(engine::Node* parent, const std::string& frame, engine::Point position, int zOrder = 0);
/// Adds a picture at the middle of its parent, raised by some points.
engine::Sprite* putCentered(engine::Node* parent, const std::string& frame, float raise = 0, int zOrder = 0);
/// Adds a menu whose items are placed in the parent's own space.
template <class M>
M* putMenu(engine::Node* parent, M* menu, int zOrder = 0) {
    return put(parent, menu, {0, 0}, zOrder);
}

/// A dialog's panel: a node anchored at its middle, of the size of the enlarged background that it carries.
engine::Node* panel(const std::string& backgroundFile);

/// Adds the ribbon at the top of a panel, and returns the title picture that it carries.
engine::Sprite* addTitlePlate(engine::Node* panel, const std::string& title, engine::Point position, int zOrder = 0);

/// A button whose images are centred in it, so that the pressed one may be of another size.
engine::MenuItemSprite* button(engine::Node* normal, engine::Node* pressed, OnPress onPress);
engine::MenuItemSprite* button(const std::string& normal, const std::string& pressed, OnPress onPress);
/// One frame, which shows at another scale while pressed.
engine::MenuItemSprite* zoomButton(const std::string& frame, float pressedScale, OnPress onPress);
/// One frame, which is grey while pressed.
engine::MenuItemSprite* dimButton(const std::string& frame, OnPress onPress);
/// Centres the images of a button again, after one was replaced.
void centerImages(engine::MenuItemSprite* item);

/// The frames of a button's two states.
struct Frames {
    std::string normal;
    std::string pressed;
};

/// Plates with captions centred on them, raised by some points.
engine::MenuItemSprite* captionedButton(const Frames& plates, const Frames& captions, float raise, OnPress onPress);
/// Changes the captions of a captionedButton, as after a change of language.
void setCaptions(engine::MenuItemSprite* item, const Frames& captions);

/// The green "OK", in the current language's script.
engine::MenuItemSprite* okButton(OnPress onPress);
/// The red button, placed for a menu at the panel's origin: its middle is a third of its size inside the top right
/// corner.
engine::MenuItemSprite* closeButton(const engine::Node* panel, OnPress onPress);

} // namespace ui
