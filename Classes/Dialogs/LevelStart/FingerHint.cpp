/*
 * Puts a looping hand beside a button after a one-second wait that runs as a tagged action on the
 * panel. The tag lets a new start replace an earlier wait, and lets stop cancel it.
 */
#include "Dialogs/LevelStart/FingerHint.h"

#include "Dialogs/Common/Widgets.h"
#include "Foundation/Save/DataSource.h"
#include "KRKit/Resolution/ResValue.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"

using namespace engine;

namespace {

constexpr int kWaitTag = 110;
constexpr int kFingerZ = 3;
constexpr int kLastHintedLevel = 10;

} // namespace

void FingerHint::start(Node* panel, const Node* button) {
    panel_ = panel;
    panel->stopActionByTag(kWaitTag);
    // The position is copied now, so the button itself is not needed when the wait ends.
    panel->runAction(actions::after(1, [this, position = button->getPosition()] { waitFingerTimeCallBack(position); }),
                     kWaitTag);
}

void FingerHint::waitFingerTimeCallBack(Point buttonPosition) {
    // A hand that is already shown stays where it is, even after a start with another button.
    if (finger_ || gameUser().getUnlockLevel() > kLastHintedLevel) return;
    art_.addArmature("GameAnimation/HelpClick/HelpClick.ExportJson");
    Armature* finger = Armature::create("HelpClick");
    if (!finger) return;
    finger_ = ui::put(panel_, finger, buttonPosition + korvane::resPoint({137, -110}, {250, -200}), kFingerZ);
    finger->playLoop("HelpClick");
}

void FingerHint::stop() {
    if (panel_) panel_->stopActionByTag(kWaitTag);
    if (finger_) finger_->removeFromParent();
    finger_.reset();
}
