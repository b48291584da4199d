#pragma once

#include "Foundation/Alert/AlertInfoBase.h"
#include "GameUtil/ScreenArt.h"

/// A large panel that only informs: it slides in from the right while the level's start dialog makes room, has a close
/// button, and reports nothing but its dismissal.
class SidePanelAlert : public AlertInfoBase {
public:
    /// For the close button and the back key. Ignored once the panel is leaving.
    void closeAlertAction(engine::Object* sender = nullptr);

protected:
    /// Builds the empty panel with its close button.
    engine::Node* initPanel();
    /// To `drop` points below the middle of the window.
    void slideIn(float drop = 0);
    /// Ends by dismissing the dialog.
    virtual void slideOut();
    void showActionCallBack() { setLayerKeyPadEnabled(true); }
    void closeActionCallBack() { dismiss(); }

    ScreenArt art_;

private:
    engine::RefPtr<AlertInfoMenu> panelMenu_;
    engine::Point rest_;
    bool closing_ = false;
};
