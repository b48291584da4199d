/*
 * Holds the number of shots left and draws it on the launcher. Setters change the number alone,
 * and update copies it to the label when the two differ. initShotsLabel must come first, since the
 * other label methods use the label unchecked.
 */
#include "Board/Flow/ShotCounter.h"

#include "Board/Board.h"
#include "Board/Visuals/Effects.h"
#include "KRKit/KRSupport/KRLabelSpriteFrame.h"

using namespace engine;
using namespace engine::actions;
using korvane::resPoint;

namespace {

constexpr int kLowCount = 5;
constexpr int kPulseAction = 1;

} // namespace

void ShotCounter::initShotsLabel(int count) {
    setBubbleTimeNumber(count);
    shownNumber_ = bubbleTimeNumber_;
    shotsLabel_ = korvane::KRLabelSpriteFrame::create(std::to_string(shownNumber_), "ShooterLayer/",
                                                      "GameLayer/ShooterLayer.pvr.ccz");
    shotsLabel_->setCharacterOffset(resPoint({-5, 0}, {-3, 0}));
    shotsLabel_->setAnchorPoint(kAnchorCenter);
    addAt(board_.layer, shotsLabel_.get(), resPoint({384, 290}, {768, 445}), BoardZ::kShooter);
}

void ShotCounter::update() {
    if (shownNumber_ == bubbleTimeNumber_) return;
    shownNumber_ = bubbleTimeNumber_;
    shotsLabel_->setString(std::to_string(shownNumber_));
}

void ShotCounter::add(int shots) {
    setBubbleTimeNumber(bubbleTimeNumber_ + shots);
    doNumberLabelAction();
}

void ShotCounter::warnIfLow() {
    // Tests for exactly five: going from 6 to 5 warns, but a jump from 6 to 4 does not.
    if (bubbleTimeNumber_ == kLowCount && board_.delegate.getGameMode() != GameMode::Time) {
        board_.delegate.showBubbleOrTimeLessLeftAction(true, kLowCount);
    }
}

Node& ShotCounter::getShotsLabel() const {
    return *shotsLabel_;
}

void ShotCounter::doNumberLabelAction() {
    if (bubbleTimeNumber_ < 1 || bubbleTimeNumber_ > kLowCount) return stopNumberLabelAction();
    // A running pulse is left alone, so going from 4 to 3 does not restart the beat, which lasts
    // one second.
    if (shotsLabel_->getActionByTag(kPulseAction)) return;
    shotsLabel_->runAction(repeatForever(sequence(spawn(scaleTo(0.5f, 1.2f), tintTo(0.5f, {223, 35, 22})),
                                                  spawn(scaleTo(0.5f, 1), tintTo(0.5f, kWhite)))),
                           kPulseAction);
}

void ShotCounter::stopNumberLabelAction() {
    shotsLabel_->stopAllActions();
    // The pulse may have been stopped halfway, which leaves the label tinted and enlarged.
    shotsLabel_->setColor(kWhite);
    shotsLabel_->setScale(1);
}

void ShotCounter::doPlayOnOverAction() {
    shotsLabel_->stopAllActions();
    // The callback either restarts the pulse or, with more than five shots, restores the colour
    // that a stopped pulse left behind.
    shotsLabel_->runAction(sequence(scaleTo(0.2f, 2.5f), scaleTo(0.2f, 1), call([this] { doNumberLabelAction(); })));
}
