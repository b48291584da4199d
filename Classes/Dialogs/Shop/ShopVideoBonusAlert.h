#pragma once

#include "GameUtil/ScreenArt.h"
#include "KRKit/KRSupport/KRAlertBase.h"
#include "KRKit/KRSupport/KRLabelSpriteFrame.h"
#include "engine/animation/Armature.h"

/// The gift for a video watched in the coin shop: a box with a few coins, and the rest of twenty for a second video.
/// Each amount is credited and saved as soon as it is earned; the box and the scene only show it.
class ShopVideoBonusAlert : public KRAlertBase {
public:
    /// Tells the delegate to fly the coins of a claim to the shop's counter.
    enum Code { kFirstClaim = 1, kSecondClaim = 2 };

    static constexpr int kTotalCoins = 20;

    /// Grants the first amount.
    static ShopVideoBonusAlert* create();
    bool init() override;

    /// Grants the second amount, once.
    void reloadAlert();

    /// Where the flying coins start, in the world.
    engine::Point getShowCoinPoint() const;
    /// The first amount.
    int getDeltaCoin() const { return firstAmount_; }

    /// Always takes the key, so that the shop underneath stays open.
    bool keyBackPressed() override;

    void onEnter() override;
    void onExit() override;

protected:
    engine::Sprite* getBGSprite() override { return nullptr; }
    void loadResources() override;
    void unloadResources() override { art_.release(); }
    void didShow() override;

private:
    void addButtons();
    void addWatchButton();

    void grant(int coins);
    void openGift(int coins);
    void showCoin(int coins);

    void watchMore();
    void startVideo();
    void stopWaitingForVideo();
    void showLoading();
    void videoAdsDidCache();

    void close();
    void send(Code code);

    ScreenArt art_;
    int firstAmount_ = 0;
    int secondAmount_ = 0;
    bool firstReported_ = false;
    bool waitingForVideo_ = false;

    engine::RefPtr<engine::Node> panel_;
    engine::RefPtr<engine::Menu> buttons_;
    engine::RefPtr<engine::MenuItem> claimButton_;
    /// These two are null when today's second video has been watched.
    engine::RefPtr<engine::MenuItemSprite> watchButton_;
    engine::RefPtr<engine::Sprite> circle_;
    engine::RefPtr<engine::Armature> gift_;
    engine::RefPtr<engine::Sprite> coin_;
    engine::RefPtr<korvane::KRLabelSpriteFrame> amountLabel_;
};
