/*
 * Slides a panel in from the right and back out, swinging a little past its resting point to the
 * left both times. initPanel must run before slideIn, which sets the resting point that slideOut
 * reuses. The callbacks at the end of the slides turn the back key on and dismiss the dialog.
 */
#include "Dialogs/LevelStart/SidePanelAlert.h"

#include "Dialogs/Common/Motions.h"
#include "Dialogs/Common/Widgets.h"
#include "Dialogs/LevelStart/LevelPlate.h"
#include "Foundation/Sound/GameSound.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace engine::actions;

Node* SidePanelAlert::initPanel() {
    art_.addSheet("AlertLayer/AlertButton.plist");
    Node* panel = ui::panel(art_.texture(largePanelFile()));
    setPanel(panel);
    addChild(panel);

    MenuItem* close = ui::closeButton(panel, [this](MenuItem*) { closeAlertAction(); });
    panelMenu_ = ui::putMenu(panel, AlertInfoMenu::createWithItem(close), 1);
    ui::popIn(close, 0.4f);
    return panel;
}

void SidePanelAlert::slideIn(float drop) {
    rest_ = winSize().center() - Point{0, drop};
    getPanel()->setPosition(rest_ + Point{winSize().width, 0});
    getPanel()->runAction(sequence(sineOut(moveTo(0.3f, rest_ - Point{35, 0})), sineIn(moveTo(0.15f, rest_)),
                                   call([this] { showActionCallBack(); })));
}

void SidePanelAlert::closeAlertAction(Object*) {
    // Testing and setting the flag in one step keeps a second tap from starting another slide.
    if (std::exchange(closing_, true)) return;
    playEffect(Sfx::Button);
    setLayerKeyPadEnabled(false);
    panelMenu_->setTouchEnabled(false);
    // A slide-in cut short here must not reach its callback, which would turn the back key on
    // again.
    getPanel()->stopAllActions();
    slideOut();
}

void SidePanelAlert::slideOut() {
    getPanel()->runAction(sequence(sineOut(moveTo(0.15f, rest_ - Point{40, 0})),
                                   sineIn(moveTo(0.3f, rest_ + Point{winSize().width, 0})),
                                   call([this] { closeActionCallBack(); })));
}
