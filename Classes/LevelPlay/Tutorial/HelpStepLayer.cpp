/*
 * Builds a tutorial page whose panel slides up from below the window and, on the button press,
 * slides back down before the layer is dismissed. Initialisation sets up the shadow and touch
 * priority, then builds the panel, then its button, which hangs in the panel's menu. Leaving is a
 * one-way step, guarded by a flag.
 */
#include "LevelPlay/Tutorial/HelpStepLayer.h"

#include <utility>

#include "Dialogs/Common/Motions.h"
#include "Dialogs/Common/Widgets.h"
#include "Foundation/Sound/GameSound.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace engine::actions;
using namespace korvane;

namespace {

constexpr int kPageTouchPriority = -149;
constexpr float kLeavingSeconds = 0.4f;

// The window's middle, half a window height below its bottom edge: (320, -480) for a window of 640
// by 960. A panel centred there and no taller than the window is out of sight.
Point belowTheWindow() {
    return {winSize().width / 2, -winSize().height / 2};
}

} // namespace

HelpStepLayer* HelpStepLayer::createWithDelegate(AlertInfoDelegate* delegate, int step) {
    return engine::create<HelpStepLayer>([&](HelpStepLayer& page) { return page.initWithDelegate(delegate, step); });
}

bool HelpStepLayer::initWithDelegate(AlertInfoDelegate* delegate, int step) {
    if (!AlertInfoBase::initWithDelegate(delegate)) return false;
    step_ = step;
    setShowShadowLayer(true);
    setTouchPriority(kPageTouchPriority);
    initAlert();
    ui::fadeShadowIn(getShadowLayer());
    return true;
}

// The sheets come first because the picture, the text and the button take their frames from them.
// setPanel has to precede addPlayButton, which reads getPanel().
void HelpStepLayer::initAlert() {
    art_.addSheet("HelpLayer/HelpStepOneLayer.plist");
    art_.addSheet("AlertLayer/PlayButtonContent.plist");
    Node* panel = ui::put(this, ui::panel(art_.texture("GameLayer/PauseOrExitAlertBg.pvr.ccz")), belowTheWindow());
    setPanel(panel);

    const float middle = panel->getContentCenter().x;
    ui::put(panel, "HelpStepOneLayer/picture.png", {middle, resNumber(340, 580)});
    ui::put(panel, localized("HelpStepOneLayer/content_{}.png"), {middle, resNumber(540, 910)});
    addPlayButton();
    // Halfway through its 0.5 seconds an exponential ease-out has covered about 97 percent of the
    // way (1 - 2^-5). That is when the button's 0.25 second delay ends.
    panel->runAction(ease(Easing::ExponentialOut, moveTo(0.5f, getContentCenter())));
}

void HelpStepLayer::addPlayButton() {
    Menu* menu = ui::putMenu(getPanel(), AlertInfoMenu::create(), 1);
    // One below the page's own priority, so -150 against -149: the menu does not share the page's
    // place in the touch order.
    menu->setTouchPriority(kPageTouchPriority - 1);
    playButton_ = ui::captionedButton({"AlertButton/button_on.png", "AlertButton/button_down.png"},
                                      {localized("PlayButtonContent/begin_content_on_{}.png"),
                                       localized("PlayButtonContent/begin_content_down_{}.png")},
                                      resNumber(6, 6), [this](MenuItem*) { playButtonCallBack(); });
    ui::put(menu, playButton_.get(), resPoint({363, 110}, {623, 185}));
    // The button shows at once and pops once the panel is nearly in.
    playButton_->runAction(sequence(delay(0.25f), ui::pop(), call([this] { playButtonAction(); })));
}

void HelpStepLayer::playButtonAction() {
    if (playButton_) playButton_->runAction(ui::breathing());
}

void HelpStepLayer::playButtonCallBack() {
    // The exchange returns the old flag, so the first call goes on and later ones, by button or
    // back key, return here.
    if (std::exchange(isLeaving_, true)) return;
    playEffect(Sfx::Button);
    // The entry slide may still be running, and two moves would pull the panel in opposite
    // directions.
    getPanel()->stopAllActions();
    getPanel()->runAction(ease(Easing::ExponentialIn, moveTo(kLeavingSeconds, belowTheWindow())));
    // Runs on the layer, not on the panel, and lasts as long as the slide, so the dismissal comes
    // as the panel gets below the window.
    runAction(after(kLeavingSeconds, [this] { dismiss(); }));
}
