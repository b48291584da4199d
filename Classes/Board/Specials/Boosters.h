#pragma once

#include "Board/BoardComponent.h"
#include "Board/Bubble/Bubble.h"

/// The boosters as the board sees them: those that change its set-up, and those that are armed on the ready bubble.
class Boosters : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    /// The look of a bubble with colour, energy, fire, lightning or magic-ball props.
    static void addBoosterLook(Bubble& bubble);

    void beginWithBoosterEffect(BoostType boost);
    void useBooster(BoostType boost);
    void cancleBooster();
    /// A bubble armed from the booster bar has been shot.
    void changeBoosterLayerWhenShot(BoostType boost);
    void changeBubbleProps(BubbleProps props);
    /// Paint has reached the shooter: the ready bubble becomes a colour booster.
    void changeReadyBubbleProps();
    /// Recolours the colour that the ball has met. The landing clears the ball itself afterwards.
    void dealWithMagicalBall(Bubble& ball, int bottomLine);

    /// A booster given free for the next ready bubble.
    BoostType getHelpOrVideoProps() const { return helpOrVideoProps_; }
    void setHelpOrVideoProps(BoostType boost) { helpOrVideoProps_ = boost; }
    bool getIsFreeBooster() const { return isFreeBooster_; }
    void setIsFreeBooster(bool isFree) { isFreeBooster_ = isFree; }
    /// Has the next booster that is armed show where to tap.
    void setIsShowLeadLight(bool isShown) { isShowLeadLight_ = isShown; }

private:
    /// None when no other colour is in play.
    BubbleColor drawMagicColor(BubbleColor met) const;
    /// The change shows `order` places down the line.
    void recolor(Bubble& bubble, BubbleColor from, BubbleColor to, int order);

    BoostType helpOrVideoProps_ = BoostType::None;
    bool isFreeBooster_ = false;
    bool isShowLeadLight_ = false;
};
