/*
 * Once a finger has strayed 10 points up or down, the selection is dropped and stays dropped, even
 * if the finger comes back, until the next touch begins.
 */
#include "MainMenu/Map/KRMenu.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float kDragDistance = 10;

} // namespace

bool KRMenu::onTouchBegan(const Touch& touch) {
    moved_ = false;
    return Menu::onTouchBegan(touch);
}

void KRMenu::onTouchMoved(const Touch& touch) {
    if (std::abs(touch.location.y - touch.startLocation.y) >= kDragDistance) moved_ = true;
    if (moved_) {
        selectItem(nullptr);
    } else {
        Menu::onTouchMoved(touch);
    }
}
