#pragma once

#include "LevelPlay/Dialogs/LevelAlert.h"

/// Warns that leaving the level loses its life, while the pause dialog waits off screen. Quitting leaves for the map;
/// anything else, a touch beside the buttons too, brings the pause dialog back. It reports nothing but its dismissal.
class ExitGameAlert : public LevelAlert {
public:
    static ExitGameAlert* createWithDelegate(AlertInfoDelegate* delegate);
    bool initWithDelegate(AlertInfoDelegate* delegate) override;

    /// For both buttons that keep playing, and the back key. Ignored once the dialog is leaving.
    void closeAlertAction(engine::Object* sender = nullptr);
    void exitButtonCallBack(engine::Object* sender = nullptr);

    void onTouchEnded(const engine::Touch&) override { keepPlaying(); }
    void onTouchCancelled(const engine::Touch&) override { keepPlaying(); }

private:
    void initAlert();
    void addButtons();
    void setTouchEnableFlag();
    void keepPlaying();

    bool finished_ = false;
};
