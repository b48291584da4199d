#pragma once

#include "KRKit/KRSupport/KRLabelSpriteFrame.h"
#include "LevelPlay/Dialogs/LevelAlert.h"
#include "LevelPlay/Dialogs/PlayOnMessage.h"
#include "engine/actions/Action.h"

/// Offers to play on when the shots or seconds have run out: for coins, for a video, or for nothing the first time.
/// It takes the coins and records the video; the scene grants the shots, and calls update every frame.
class OutOfBubbleLayer : public LevelAlert {
public:
    /// What the delegate is sent. For the two ways of playing on, the dialog has removed itself first.
    enum class Code {
        /// The entrance has ended.
        DidShow = 0,
        PlayOn = 1,
        /// The dialog is disabled until setMenuTouchEnable.
        NeedCoins = 2,
        /// The panel has flown out; the scene removes the dialog.
        GiveUp = 3,
        PlayOnForVideo = 4,
    };

    static constexpr int kPrice = 100;

    static OutOfBubbleLayer* createWithLevelDelegate(int level, bool soClose, int soCloseCount,
                                                     AlertInfoDelegate* delegate, bool withVideo);
    bool initWithLevelDelegate(int level, bool soClose, int soCloseCount, AlertInfoDelegate* delegate, bool withVideo);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    /// For the close button and the back key. Ignored while the buttons are disabled.
    void exitItemCallBack(engine::Object* sender = nullptr);
    void setMenuTouchEnable(bool enable);
    void hideCoinLayer() { coinBar_->setVisible(false); }

    /// The free play-on has not been taken yet.
    static bool checkWhetherNeedHelp();
    /// An elastic stretch, 1.2 s long.
    static engine::Action* scaleAction();

private:
    void loadResources();
    void initLayer();
    void initCoinLayer();
    void initPlayOnLayer();
    void initPlayOnWithVideoLayer();
    /// The title, the sentence and the button that plays on for coins.
    void addOffer(engine::Point content, engine::Point button);
    /// The plates of the button that plays on for coins.
    static std::string getPlayOnNormalSpriteName();
    static std::string getPlayOnSelectedSpriteName();
    engine::Node* playOnPicture(bool pressed) const;
    void addVideoButton();
    void addCloseButton();

    void dropIn();
    void showActionCallBack();
    /// The play-on button breathes and the menus wake up.
    void playButtonShowCallBack();
    void createShadowLayer();

    void menuItemCallBack();
    void buyCoinCallBack();
    void watchVideoCallBack();
    void videoAdsDidCompleted();
    void removeBackCallBack();
    void playOn(Code code);
    /// The panel has lifted out: the player gives up.
    void moveOutActionCallBack();
    void report(const std::string& action) const;

    int level_ = 0;
    PlayOnMessage message_;
    bool withVideo_ = false;
    bool finished_ = false;

    engine::RefPtr<engine::Node> coinBar_;
    engine::RefPtr<korvane::KRLabelSpriteFrame> coinLabel_;
    engine::RefPtr<AlertInfoMenu> coinMenu_;
    engine::RefPtr<AlertInfoMenu> closeMenu_;
    engine::RefPtr<engine::MenuItem> playOnButton_;
};
