#pragma once

#include <utility>

#include "Foundation/GameCodes.h"
#include "GameUtil/ScreenArt.h"
#include "engine/input/Menu.h"

class BoosterInLayerDelegate;
class BoosterMenuSprite;

/// The bar at the bottom of a level, with the pause button and the four boosters that are armed on the shooter.
/// While one is armed a strip covers the bar, which says what the booster does and offers to take it off again.
class BoosterInLayer : public engine::Layer {
public:
    /// The picture behind the bar, and behind its strip.
    static const char* getBottomPanelFile(bool isHard);

    /// The delegate is not retained. The menus start disabled.
    static BoosterInLayer* createWithLevelDelegate(int level, BoosterInLayerDelegate* delegate);
    bool initWithLevelDelegate(int level, BoosterInLayerDelegate* delegate);

    // Buttons

    bool isMenuEnabled() const { return menu_->isEnabled(); }
    void setMenuEnable(bool enable);
    void enableBoosterButtons(bool enable);
    void updateLayerBoosterEnable();
    /// The booster buttons by id.
    const engine::Map<BoostType, BoosterMenuSprite>& getBoosterDic() const { return boosterDic_; }
    void setBoosterDic(engine::Map<BoostType, BoosterMenuSprite> buttons) { boosterDic_ = std::move(buttons); }
    /// In the world.
    engine::Point getBoosterPointWithID(BoostType boost) const;
    void buyActionCallBack(BoostType boost, int pieces);
    /// Pulses the button.
    void playPackBack(BoostType boost);

    // The strip

    void showBoosterUseLayer(BoostType boost);
    void removeBoosterUseLayer();
    bool isArmed() const { return armedBoost_ != BoostType::None; }
    /// The strip is all the way up.
    bool isUseBoosterNow() const { return isInUse_; }
    void cancleMenuCallBack();
    void cancleActionCallBack(BoostType) {}
    /// The armed booster was shot, at the cost of one or for free.
    void useActionCallBack(BoostType boost);
    void useActionCallBackWhenHelp(BoostType) { removeBoosterUseLayer(); }
    bool onTouchBegan(const engine::Touch& touch) override;

    // Tutorials

    /// Shades the whole window but for the button of the booster that the step teaches, or ends that.
    void changeMenuOfHelpBooster(int step, bool show);
    void createHelpShadowLayer();
    void removeHelpShadowLayer();

private:
    void addButtons();
    void menuItemCallBack(BoostType boost);
    void pauseMenuCallBack();
    engine::Node* createUseStrip(BoostType boost);

    ScreenArt art_;
    BoosterInLayerDelegate* delegate_ = nullptr;
    int level_ = 1;
    bool isHard_ = false;

    engine::RefPtr<engine::Menu> menu_;
    /// Lies above the tutorial's shade.
    engine::RefPtr<engine::Menu> helpMenu_;
    engine::RefPtr<engine::MenuItem> pauseItem_;
    engine::Map<BoostType, BoosterMenuSprite> boosterDic_;

    engine::RefPtr<engine::Node> strip_;
    /// What the strip is up for; None while it is down or on its way down.
    BoostType armedBoost_ = BoostType::None;
    bool isInUse_ = false;
};
