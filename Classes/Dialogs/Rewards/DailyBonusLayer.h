#pragma once

#include "Dialogs/Rewards/DailyBonusDelegate.h"
#include "Dialogs/Rewards/DailyCards.h"
#include "Dialogs/Rewards/PendingReward.h"
#include "Foundation/Alert/AlertInfoBase.h"
#include "GameUtil/ScreenArt.h"
#include "KRKit/KRSupport/KRLabelSpriteFrame.h"

/// A week of reward cards, one to collect on each calendar day of the server's clock. A missed day starts the week
/// again. Without the server's time nothing can be collected, and the dialog offers to ask for it again.
class DailyBonusLayer : public AlertInfoBase {
public:
    /// The delegate is not owned, and may be null.
    static DailyBonusLayer* createWithDelegate(DailyBonusDelegate* delegate);

    using AlertInfoBase::showInNode;
    void showInNode(engine::Node* node, bool animated) override;

    /// Ignored once the dialog is collecting or closing.
    void closeAlertCallBack(engine::Object* sender = nullptr);

    void onEnter() override;
    void onExit() override;

private:
    bool initWithScene(DailyBonusDelegate* delegate);
    void initAlert();
    engine::Point centered(float phoneHeight, float tabletHeight) const;
    void checkDisplayDailyItems();

    void checkDailyStatus();
    void showLoading(bool shown);
    void showRetry(bool shown);
    void showCollect(bool shown);
    void showCoolTime(bool shown);
    void startCountCoolTime();
    void countCoolTime();
    void didReceiveServerTime();
    void retryMenuCallBack();

    void itemMenuCallBack() { collectAction(); }
    void collectAction();
    void doCoinCollectAction(engine::Point start);
    void doLifeCollectAction(engine::Point start);
    engine::Point onPanel(engine::Point inWindow) const;
    void credit();
    void collectActionCallBack();
    void leave();
    void closeActionCallBack() { dismiss(); }

    ScreenArt art_;
    DailyBonusDelegate* scene_ = nullptr;
    engine::RefPtr<AlertInfoMenu> panelMenu_;
    engine::Vector<engine::Node> cards_;
    engine::RefPtr<engine::MenuItem> todaysCard_;
    daily::Prize todaysPrize_;
    engine::RefPtr<PendingReward> reward_;
    /// Collecting or closing has begun.
    bool finished_ = false;

    /// What stands under the cards. Each is made when it is first shown.
    engine::RefPtr<engine::Node> loading_;
    engine::RefPtr<engine::MenuItem> retryButton_;
    engine::RefPtr<engine::MenuItemSprite> collectButton_;
    engine::RefPtr<engine::Node> countdownPlate_;
    engine::RefPtr<korvane::KRLabelSpriteFrame> countdown_;
};
