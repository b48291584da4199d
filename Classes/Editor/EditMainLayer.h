#pragma once

#include "MainMenu/MainMenuLayer.h"

/// The editor's world map: every level is open, and a tap on one leads to its editing screen.
/// The levels stay unlocked in the player's record, which is why the editor runs on a data folder of its own.
class EditMainLayer : public MainMenuLayer {
public:
    /// The way into the editor.
    static engine::Scene* scene();
    static EditMainLayer* create();
    bool init();

    /// The way back from the editing screen, behind the loading cover.
    static engine::Scene* sceneWithLevel(int level);
    static EditMainLayer* createWithLevel(int level);
    bool initWithLevel(int level);

    void pagePointClickedCallBack(int level) override;
};
