#pragma once

#include "LevelPlay/Dialogs/LevelAlert.h"
#include "engine/render/Sprite.h"

/// Stands over a paused level: restart, home, settings and resume. Leaving before the first shot gives the level's life
/// back; after it, home asks through the quit dialog first. Resuming ends in a dismissal.
class PauseGameAlert : public LevelAlert {
public:
    /// What the delegate is sent, once the life is settled. The scene removes the dialog.
    enum class Code { Restart = 1, Home = 2 };

    static PauseGameAlert* createWithDelegate(AlertInfoDelegate* delegate);
    bool initWithDelegate(AlertInfoDelegate* delegate) override;

    /// Resumes. Ignored while the menu is disabled.
    void keyBackClickAction();
    /// Comes back from behind the quit dialog.
    void showWhenExitFade();
    void refreshLanguageUI();

    int getLevel() const { return level_; }
    void setLevel(int level) { level_ = level; }
    /// Disabled when the settings open; the scene enables it again.
    AlertInfoMenu* getAlertMenu() const { return panelMenu_; }
    void setAlertMenu(AlertInfoMenu* menu) { panelMenu_ = menu; }

private:
    void initAlert();
    void addButtons();
    /// The resume button keeps asking to be pressed.
    void scaleActionCallBack();

    void beginLeaving();
    void pressRestart();
    void pressHome();
    void pressSettings();
    void closeAlertCallBack();
    void showExitAlertAction();

    int level_ = 0;
    engine::RefPtr<engine::Sprite> title_;
    engine::RefPtr<engine::MenuItemSprite> resumeButton_;
};
