#pragma once

#include <string>

#include "Foundation/Alert/AlertInfoBase.h"
#include "GameUtil/ScreenArt.h"
#include "LevelPlay/Dialogs/LevelAlertDelegate.h"
#include "engine/render/Sprite.h"

/// The base of the dialogs that only a level shows: a panel with a ribbon and a menu, which talks to the level's scene.
class LevelAlert : public AlertInfoBase {
public:
    /// Fails unless the delegate is a LevelAlertDelegate.
    bool initWithDelegate(AlertInfoDelegate* delegate) override;

protected:
    /// Builds the empty panel, and its menu at a z order.
    void initPanel(const std::string& backgroundFile, int menuZOrder);
    /// A place on the panel's middle line, at a height in pixels of a phone and of a tablet.
    engine::Point centered(float phoneHeight, float tabletHeight) const;
    /// Adds the ribbon across the top of the panel, and gives the title on it.
    engine::Sprite* addRibbon(const std::string& titleFrame, float raise, int zOrder, bool hard = false);
    /// Makes all that is on the panel by now fade with it.
    void fadeAsOne();

    /// The scene may remove the dialog in answer; it then lives on to the end of the frame.
    void send(int code);
    /// What analytics call a level.
    static std::string levelName(int level) { return "Level_" + std::to_string(level); }

    ScreenArt art_;
    LevelAlertDelegate* scene_ = nullptr;
    engine::RefPtr<AlertInfoMenu> panelMenu_;
};
