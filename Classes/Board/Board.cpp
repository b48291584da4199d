#include "Board/Board.h"

#include "Foundation/Config/LevelCfg.h"
#include "engine/actions/Actions.h"

Board::Board(engine::Layer& layer, BubbleLayerDelegate& delegate, int level, LevelCfg& levelCfg)
    : layer(layer), delegate(delegate), currentLevel(level), levelCfg(&levelCfg), metrics(makeBoardMetrics()) {}

void Board::initLayer() {
    hints.setHelp(levelCfg->getHelpStep(), levelCfg->getHelpType());
    launcher.initDirect();
    // Without a first shot the level could neither begin nor be left.
    shots.initShotsLabel(std::max(1, levelCfg->getBubbleOrTime()));
    barrels.initScoreBarrels();
    page.initBubbles();
    colors.refreshBubbleColors(grid.getBubbles().values());
    randomColors.changeRandomBubbleColor(true);
    physics.initBox2D();
}

void Board::update(float dt) {
    physics.step(dt);
    page.update();
    guide.update(dt);
    knockedOff.update();
    drops.update();
    falling.update();
    blasts.update();
    flow.update();
    shot.update(dt);
    shots.update();
    hints.update(dt);
    if (flow.isPlaying() && shooter.getIsReady() && flyers.getWaitFlyNumber() <= 2) flyers.checkBubbleToDoWait();
}

bool Board::isBusy() const {
    // A shot is predicted on the board as it stands, so nothing may be about to move or clear a bubble.
    return page.isShifting() || flow.getPropsActionNumber() != 0 || flyers.isUnderWay() ||
           quimbs.getQuimbsBombNumber() != 0 || rings.getIsAroundNow() || shotCountBubbles.getIsDoingAddLessChange() ||
           paint.getIsPaintChanged();
}

void Board::runLater(float seconds, std::function<void()> callback) {
    layer.runAction(engine::actions::after(seconds, std::move(callback)));
}
