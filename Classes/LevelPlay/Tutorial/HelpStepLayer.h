#pragma once

#include "Foundation/Alert/AlertInfoBase.h"
#include "GameUtil/ScreenArt.h"

/// The first page of the tutorial: a panel that slides up with a picture of how to play, until its button is pressed.
class HelpStepLayer : public AlertInfoBase {
public:
    static constexpr int kStep = 1;

    static HelpStepLayer* createWithDelegate(AlertInfoDelegate* delegate);
    bool initWithDelegate(AlertInfoDelegate* delegate) override;

    /// Slides out, and is then dismissed. Also for the back key.
    void playButtonCallBack();

private:
    void initAlert();
    void addPlayButton();

    ScreenArt art_;
    bool isLeaving_ = false;
};
