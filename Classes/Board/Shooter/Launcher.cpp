/*
 * Manages the scenery around the shooter's bubbles: the launcher, up to three holders and the
 * character. The show methods for the holders all end in showHolder, which makes a holder on
 * demand, shows it again or discards it. prepareShooterArmature and changeShooterArmatureFlag form
 * a pair, the first building a holder unseen and the second revealing it. The character is
 * optional, so its animation calls do nothing until initRoleLayer has made it.
 */
#include "Board/Shooter/Launcher.h"

#include "Board/Board.h"
#include "Board/Visuals/Effects.h"
#include "Board/Visuals/RoleSprite.h"

using namespace engine;
using korvane::resPoint;

namespace {

// The rows must follow the numeric order of ShooterPlace, since showHolder picks one with
// toInt(place).
constexpr struct {
    const char* animation;
    Point phone;
    Point tablet;
} kHolders[kShooterPlaceCount] = {
    {"ShooterWait_Up", {385, 295}, {771, 443}},
    {"ShooterWait_Down", {386, 294}, {770, 448}},
    {"ShooterWait_Queue", {386, 294}, {767, 454}},
};

} // namespace

void Launcher::initDirect() {
    shooterArmature_ =
        addAt(board_.layer, createLoop("Shooter", "ShooterWait"), resPoint({387, 294}, {772, 455}), BoardZ::kGround);
}

void Launcher::showShooterArmature(ShooterPlace place, bool show) {
    switch (place) {
        case ShooterPlace::Ready:
            return showShooterUpArmature(show);
        case ShooterPlace::Wait:
            return showShooterDownArmature(show);
        case ShooterPlace::Queue:
            return showShooterQueueArmature(show);
    }
}

void Launcher::showShooterUpArmature(bool show) {
    showHolder(ShooterPlace::Ready, show);
}

void Launcher::showShooterDownArmature(bool show) {
    showHolder(ShooterPlace::Wait, show);
}

void Launcher::showShooterQueueArmature(bool show) {
    showHolder(ShooterPlace::Queue, show);
}

void Launcher::prepareShooterArmature(ShooterPlace place) {
    showShooterArmature(place, true);
    // A holder that was already on show is hidden as well. The check covers the case that none
    // could be made.
    if (Node* holder = holderOf(place)) holder->setVisible(false);
}

void Launcher::changeShooterArmatureFlag() {
    // Reveals every holder that exists, not just the one prepared last; places without a holder
    // are skipped.
    for (Node* holder : holders()) {
        if (holder) holder->setVisible(true);
    }
}

void Launcher::stopShooterArmature() {
    // The holders are discarded, not hidden, so the next show builds them anew and their loops
    // start afresh.
    showShooterUpArmature(false);
    showShooterDownArmature(false);
    showShooterQueueArmature(false);
}

// Returns the member itself by reference, so that showHolder can fill or clear it in place.
RefPtr<Node>& Launcher::holderOf(ShooterPlace place) {
    switch (place) {
        case ShooterPlace::Ready:
            return shooterUpArmature_;
        case ShooterPlace::Wait:
            return shooterDownArmature_;
        case ShooterPlace::Queue:
            break;
    }
    return shooterQueueArmature_;
}

void Launcher::showHolder(ShooterPlace place, bool show) {
    RefPtr<Node>& holder = holderOf(place);
    if (!show) return discard(holder);
    // An existing holder is reused, which keeps its loop running and avoids a second node on the
    // same place.
    if (holder) return holder->setVisible(true);
    const auto& [animation, phone, tablet] = kHolders[toInt(place)];
    holder = addAt(board_.layer, createLoop("Shooter", animation), resPoint(phone, tablet), BoardZ::kGround);
}

std::array<Node*, kShooterPlaceCount> Launcher::holders() const {
    return {shooterUpArmature_, shooterDownArmature_, shooterQueueArmature_};
}

void Launcher::initRoleLayer() {
    // A second call keeps the character that is already there.
    if (roleSprite_) return;
    roleSprite_ = addAt(board_.layer, RoleSprite::create(), resPoint({180, -15}, {400, -50}), BoardZ::kBehind);
    // With the anchor on the lower edge, the negative heights above put the character's foot 15
    // units below the layer's origin on a phone and 50 on a tablet.
    roleSprite_->setAnchorPoint({0.5f, 0});
}

void Launcher::doRoleShootAnimation() {
    if (roleSprite_) roleSprite_->doRoleShootAnimation();
}

void Launcher::doRoleHappyAnimation() {
    if (roleSprite_) roleSprite_->doRoleHappyAnimation();
}

void Launcher::stopRoleHappy() {
    if (roleSprite_) roleSprite_->stopRoleHappyAniamtion();
}
