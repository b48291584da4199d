#pragma once

#include "Dialogs/LevelStart/SidePanelAlert.h"

class LevelCfg;

/// Describes a level: its mode, its shots or seconds, and the score that earns the first star.
class LevelDesLayer : public SidePanelAlert {
public:
    static LevelDesLayer* createWithDelegateLevel(AlertInfoDelegate* delegate, int level);
    bool initWithDelegateLevel(AlertInfoDelegate* delegate, int level);

private:
    void initAlert(const LevelCfg& level);
};
