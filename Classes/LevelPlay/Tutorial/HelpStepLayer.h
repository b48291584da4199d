#pragma once

#include "Foundation/Alert/AlertInfoBase.h"
#include "GameUtil/ScreenArt.h"

/// The first page of the tutorial: a panel that slides up with a picture of how to play, until its button is pressed.
class HelpStepLayer : public AlertInfoBase {
public:
    static constexpr int kStep = 1;

    static HelpStepLayer* createWithDelegate(AlertInfoDelegate* delegate, int step = kStep);
    using AlertInfoBase::initWithDelegate;
    bool initWithDelegate(AlertInfoDelegate* delegate, int step);

    /// The tutorial step that it was made for.
    int getStep() const { return step_; }

    /// Slides out, and is then dismissed. Also for the back key.
    void playButtonCallBack();

private:
    void initAlert();
    void addPlayButton();
    /// Once the button has popped in, it breathes.
    void playButtonAction();

    ScreenArt art_;
    int step_ = kStep;
    engine::RefPtr<engine::MenuItem> playButton_;
    bool isLeaving_ = false;
};
