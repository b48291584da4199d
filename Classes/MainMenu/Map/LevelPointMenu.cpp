/*
 * Draws the buttons in layers: for each z order from kAura to kHand it visits the parts of that
 * order in every visible button.
 */
#include "MainMenu/Map/LevelPointMenu.h"

#include "MainMenu/Map/LevelPointMenuSprite.h"

using namespace engine;

void LevelPointMenu::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) return;
    const Affine toWorld = parentToWorld * nodeToParent();
    for (int z = LevelPointMenuSprite::kAura; z <= LevelPointMenuSprite::kHand; ++z) {
        for (const Node* button : getChildren()) {
            if (!button->isVisible()) continue;
            // The buttons themselves are not visited, so a part with a z order outside kAura to
            // kHand would not be drawn.
            for (Node* part : button->getChildren()) {
                if (part->getZOrder() == z) part->visit(renderer, toWorld * button->nodeToParent());
            }
        }
    }
}
