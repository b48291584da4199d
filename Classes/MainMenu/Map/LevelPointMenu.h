#pragma once

#include "MainMenu/Map/KRMenu.h"

/// The menu of the level buttons. It draws one part of all buttons before the next (all images, then all numbers...),
/// so that a screenful costs a draw call for each texture instead of several for each button.
class LevelPointMenu : public KRMenu {
public:
    static LevelPointMenu* create() { return engine::make<LevelPointMenu>(); }

    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;
};
