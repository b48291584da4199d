#pragma once

#include "Foundation/Alert/AlertInfoBase.h"
#include "Foundation/GameCodes.h"
#include "GameUtil/ScreenArt.h"

/// Announces a booster that has just become available. It reports nothing but its dismissal.
class UnlockBoosterAlert : public AlertInfoBase {
public:
    static UnlockBoosterAlert* createWithDelegateAndBoostID(BoostType id, AlertInfoDelegate* delegate);
    bool initWithDelegateAndBoostID(BoostType id, AlertInfoDelegate* delegate);

    /// For both buttons and the back key. Ignored once the dialog is leaving.
    void closeAlertAction(engine::Object* sender = nullptr);

    std::string getIconSpriteName() const;
    /// The booster's name and description as pictures.
    std::string getTitleSpriteName() const;
    std::string getContentSpriteName() const;

private:
    void initAlert();
    void initContent();
    void addButtons();
    engine::Point centered(float phoneHeight, float tabletHeight) const;

    void showActionCallBack() { setLayerKeyPadEnabled(true); }
    void getMenuCallBack() { closeAlertAction(); }
    void closeActionCallBack() { dismiss(); }

    ScreenArt art_;
    BoostType boostID_ = BoostType::None;
    engine::RefPtr<AlertInfoMenu> panelMenu_;
    bool closing_ = false;
};
