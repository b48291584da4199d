#pragma once

#include <functional>

#include "Foundation/Save/VideoOffers.h"
#include "KRKit/KRSupport/KRLabelSpriteFrame.h"
#include "engine/input/Menu.h"
#include "engine/render/Sprite.h"

/// What stands under the prize wheel: a tip, and a button that follows the video offer. It invites to watch, waits for
/// a video, counts down to the next spin, or is grey for the rest of the day.
class SpinOfferView : public engine::Node {
public:
    /// The watch button goes into the dialog's menu. This view and the menu both lie at the window's origin.
    SpinOfferView(engine::Menu* menu, engine::MenuItem::Callback onWatch);

    /// These two differ in whether they ask for a video when none is loaded.
    void checkStatusPrepareIfLoading() { checkButtonAndTipStatus(true); }
    void checkStatusNoPrepareIfLoading() { checkButtonAndTipStatus(false); }

private:
    void initDisableButtonSprite(engine::Point place);
    void checkButtonAndTipStatus(bool prepare);
    void showVideoCanWatch(bool shown);
    void showVideoLoading(bool shown);
    void showVideoFullToday(bool shown) { fullToday_->setVisible(shown); }
    void showVideoCoolTime(bool shown);
    void startUpdateCoolTime();
    void stopUpdateCoolTime();
    void countCoolTime();

    engine::RefPtr<engine::Sprite> tip_;
    engine::RefPtr<engine::MenuItem> watchButton_;
    engine::RefPtr<engine::Node> disabledButton_;
    /// One of these three shows on the disabled button.
    engine::RefPtr<engine::Node> loading_;
    engine::RefPtr<korvane::KRLabelSpriteFrame> coolTime_;
    engine::RefPtr<engine::Node> fullToday_;
};
