/*
 * The count rises before the bursts run, so whatever reads it during them, or in the furball step
 * afterwards, sees this clear included.
 */
#include "Board/Clearing/Combo.h"

#include "Board/Board.h"

void Combo::addComboTimes(bool isCombo) {
    if (isCombo) ++comboTimes_;
    if (board_.energy.isEnergyMeterOn()) board_.energy.addEnergyBar();
    board_.bursts.doBubbleClearAction();
    if (isCombo) board_.purBalls.addOrUpgrade();
}

void Combo::resetComboTimes() {
    comboTimes_ = 0;
    board_.purBalls.sendBestAway();
}

void Combo::addTotalScore(int points) {
    board_.delegate.addTotalScore(points);
}
