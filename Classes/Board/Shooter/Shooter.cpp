/*
 * Runs the line of up to three bubbles waiting to be shot. The init methods fill the empty places
 * that the shots left still cover, and putBubble makes the bubble for each. Swapping and moving up
 * slide the bubbles first and change the places in a callback at the end; stepping back for a
 * booster changes the places first and slides afterwards. These paths share the swap flag and the
 * bubble set aside for the booster.
 */
#include "Board/Shooter/Shooter.h"

#include <utility>

#include "Board/Board.h"
#include "Board/Rules/BoosterProps.h"
#include "Board/Visuals/Effects.h"

using namespace engine;
using namespace engine::actions;
using enum ShooterPlace;

namespace {

constexpr int kAdvanceAction = 1;
constexpr float kSlideTime = 0.2f;

Action* slideTo(ShooterPlace place, float scale) {
    return spawn(moveTo(kSlideTime, positionOf(place)), scaleTo(kSlideTime, scale));
}

Action* slideTo(ShooterPlace place) {
    return slideTo(place, scaleOf(place));
}

// Takes the final scale from the bubble, so putBubble has to have set it before. Scale 0 applies
// at once and hides the bubble during the delay: a wait bubble goes from 0 to 1.3 to 0.862 within
// half a second.
Action* popIn(Bubble& bubble, float overshoot) {
    const float scale = bubble.getScale();
    bubble.setScale(0);
    return sequence(delay(0.1f), scaleTo(0.2f, overshoot), scaleTo(0.2f, scale));
}

} // namespace

bool Shooter::isMoving() const {
    return isSwitchingBubbles_ || (getWaitBubble() && getWaitBubble()->getActionByTag(kAdvanceAction));
}

// Between the first call and the moment the first bubble is ready, further calls do nothing. The
// load of the first call is not used, as the delayed callback fills the line with the default one.
void Shooter::doShotBubbleActionCallBack(const ShooterLoad& load) {
    if (board_.shots.getBubbleTimeNumber() < 1) return;
    if (!std::exchange(isShooterShown_, true)) {
        playClip({"BubbleShow", "BubbleShow", 1.37f}, board_.layer, positionOf(Ready), BoardZ::kFalling);
        board_.runLater(0.66f, [this] { beginArmatureCallBack(); });
    } else if (isReady_) {
        initBeginGameBubbles(load);
    }
}

void Shooter::beginArmatureCallBack() {
    initBeginGameBubbles();
}

void Shooter::doPauseDismiss() {
    if (getReadyBubble() || getBubble(Queue) || board_.flow.isGameOverPending()) return;
    board_.guide.hide();
    doShotBubbleActionCallBack();
}

// A gift booster takes the ready place alone: initReadyBubble clears the gift, and the other
// places and the shot lock are left as they are. Otherwise the places fill from the front, and the
// lock opens unless an energy shot starts.
void Shooter::initBeginGameBubbles(const ShooterLoad& load, bool pop) {
    const bool isTutorial = board_.delegate.getIsNeedHelp();
    const BoostType gift = board_.boosters.getHelpOrVideoProps();
    if (!isTutorial && gift != BoostType::None) {
        return initReadyBubble({BubbleColor::None, rules::getPropsWithBoostID(gift), PropsFrom::Free});
    }

    initReadyBubble(load, pop);
    initWaitBubble(load, pop);
    initQueueBubble(load, pop);
    if (!isTutorial && startEnergyShotIfDue()) {
        board_.monsters.checkMonsterToWait();
    } else {
        isShotLocked_ = false;
    }
}

void Shooter::initReadyBubble(const ShooterLoad& load, bool pop) {
    board_.boosters.setHelpOrVideoProps(BoostType::None);
    prepareHolder(Ready, pop);
    if (getReadyBubble()) return;
    Bubble* ready =
        putBubble(Ready, {load.color ? *load.color : board_.colors.drawReadyColor(), load.props, load.from});
    if (!ready) return;
    // The extra shot makes up for the booster, so 4 shots left become 5. In Time mode nothing is
    // added.
    if (load.props != BubbleProps::None && board_.delegate.getGameMode() != GameMode::Time) board_.shots.add(1);

    const auto becomeReady = [this] { showReadyBubbleCallBack(); };
    if (!isReady_) {
        ready->runAction(sequence(scaleTo(0.17f, 1.5f), scaleTo(0.2f, 1), call(becomeReady)));
    } else if (pop) {
        ready->runAction(sequence(popIn(*ready, 1.5f), call(becomeReady),
                                  call([this] { board_.launcher.changeShooterArmatureFlag(); })));
    } else {
        becomeReady();
    }
}

// Needs at least 2 shots left; a bubble already waiting stays. Unlike in the other places, a given
// colour still goes through drawWaitColor.
void Shooter::initWaitBubble(const ShooterLoad& load, bool pop) {
    if (!prepareHolder(Wait, pop)) return board_.launcher.showShooterQueueArmature(false);
    if (getWaitBubble()) return;
    Bubble* wait = putBubble(Wait, {board_.colors.drawWaitColor(load.color), load.props, load.from});
    if (wait && pop) wait->runAction(popIn(*wait, 1.3f));
}

void Shooter::initQueueBubble(const ShooterLoad& load, bool pop) {
    if (!isSuperShooter_ || !prepareHolder(Queue, pop) || getBubble(Queue)) return;
    Bubble* queue = putBubble(Queue, load);
    if (queue && pop) queue->runAction(popIn(*queue, 1.2f));
}

void Shooter::doAddNumberFinished() {
    if (!getReadyBubble()) return getWaitBubble() ? haveWaitToReadyAfterShot() : initBeginGameBubbles();
    if (getWaitBubble()) return;
    initWaitBubble();
    initQueueBubble();
}

// Ready always counts as covered. The others need more shots than their number: with 2 left, Wait
// (1) is used and Queue (2) is not.
bool Shooter::prepareHolder(ShooterPlace place, bool pop) {
    const bool isUsed = place == Ready || board_.shots.getBubbleTimeNumber() > toInt(place);
    if (isUsed && pop) {
        board_.launcher.prepareShooterArmature(place);
    } else {
        board_.launcher.showShooterArmature(place, isUsed);
    }
    return isUsed;
}

// Whatever held the place is removed even when the new bubble cannot be made; the place is then
// empty and the result null, so callers have to test it.
Bubble* Shooter::putBubble(ShooterPlace place, const ShooterLoad& load) {
    Bubble* bubble =
        Bubble::createWithColorAndProps(load.color ? *load.color : board_.colors.randomColor(), load.props);
    removeBubble(place);
    if (!bubble) return nullptr;
    bubble->propsFrom = load.from;
    if (place == Ready) {
        bubble->bubbleState = BubbleState::Ready;
    } else {
        bubble->setScale(scaleOf(place));
    }
    bubbles_[toInt(place)] = addAt(board_.layer, bubble, positionOf(place), BoardZ::kShooter);
    return bubble;
}

void Shooter::removeBubble(ShooterPlace place) {
    discard(bubbles_[toInt(place)]);
}

void Shooter::removeBubbles() {
    for (RefPtr<Bubble>& bubble : bubbles_) discard(bubble);
    // A swap that was under way has died with its bubbles.
    isSwitchingBubbles_ = false;
}

void Shooter::changeWaitBubbleToReady() {
    if (!getWaitBubble()) return;
    if (Bubble* ready = putBubble(Ready, ShooterLoad::of(*getWaitBubble()))) ready->doReadyLightAction();
    removeBubble(Wait);
}

void Shooter::changeReadyBubbleToWait(const ShooterLoad& former) {
    putBubble(Wait, former);
}

// The queue bubble has to move up first, or the former ready bubble would replace it. There must
// be one, since changeQueueBubbleToWait reads it without a test.
void Shooter::changeReadyBubbleToQueue(const ShooterLoad& former) {
    changeQueueBubbleToWait();
    putBubble(Queue, former);
}

void Shooter::changeQueueBubbleToWait() {
    putBubble(Wait, ShooterLoad::of(*getBubble(Queue)));
    removeBubble(Queue);
}

void Shooter::showReadyBubbleCallBack() {
    if (Bubble* ready = getReadyBubble()) ready->doReadyLightAction();
    isReady_ = true;
    board_.flow.setGameStatus(GameStatus::Playing);
    board_.delegate.doGameLayerAction(GameLayerAction::ReadyBubbleChanged);
    board_.hints.createHelpAlertLayer();
    board_.delegate.enableBackKey();
    board_.flyers.checkBubbleToDoWait();
    board_.monsters.checkMonsterToWait();
}

void Shooter::switchReadyWaitBubble() {
    Bubble* ready = getReadyBubble();
    Bubble* queue = getBubble(Queue);
    if (!ready || !getWaitBubble()) return;
    isSwitchingBubbles_ = true;
    ready->stopReadyLightAction();
    ready->runAction(sequence(slideTo(queue ? Queue : Wait), call([this] { switchBackActionCallBack(); })));
    getWaitBubble()->runAction(slideTo(Ready));
    if (queue) queue->runAction(slideTo(Wait, 0.8064516f));
}

void Shooter::switchBackActionCallBack() {
    board_.layer.setTouchEnabled(true);
    // While a bubble is set aside for a booster, the places stay as they were.
    if (!pendingWaitColor_ && getWaitBubble()) {
        // Copied first, because the next call discards the ready bubble. With three places filled,
        // A, B, C ends as B, C, A.
        const ShooterLoad former = ShooterLoad::of(*getReadyBubble());
        changeWaitBubbleToReady();
        getBubble(Queue) ? changeReadyBubbleToQueue(former) : changeReadyBubbleToWait(former);
        board_.delegate.doGameLayerAction(GameLayerAction::ReadyBubbleChanged);
    }
    isSwitchingBubbles_ = false;
    // The swap may have brought a plain bubble to the front, which lets a full meter start its
    // shot.
    startEnergyShotIfDue();
}

void Shooter::haveWaitToReadyAfterShot() {
    Bubble* wait = getWaitBubble();
    // The tag keeps a second call from starting the move again while the first still runs.
    if (!wait || wait->getActionByTag(kAdvanceAction)) return;
    wait->runAction(sequence(slideTo(Ready), call([this] { bubbleMoveActionCallBack(); })), kAdvanceAction);
    if (Bubble* queue = getBubble(Queue)) queue->runAction(slideTo(Wait, 1));
}

void Shooter::bubbleMoveActionCallBack() {
    board_.hints.createHelpAlertLayer();
    isReady_ = true;
    isSwitchingBubbles_ = false;
    // A lost shot leaves a bubble too many in the line. It must not take up a level that the last landing has ended.
    if (board_.shots.getBubbleTimeNumber() > 0) board_.flow.setGameStatus(GameStatus::Playing);
    board_.delegate.enableBackKey();

    changeWaitBubbleToReady();
    // Taking these empties the store, so the bubble returns only once and swaps work again. When
    // nothing was set aside, this is the default load.
    const ShooterLoad setAside{std::exchange(pendingWaitColor_, std::nullopt),
                               std::exchange(pendingWaitProps_, BubbleProps::None)};
    // If a booster was armed over A, B, C, then C was set aside while A and B stepped back. Now A
    // is ready, B is handed to the wait place and C returns to the queue.
    if (const Bubble* queue = getBubble(Queue)) {
        const ShooterLoad next = ShooterLoad::of(*queue);
        removeBubble(Queue);
        initWaitBubble(next);
        initQueueBubble(setAside);
    } else {
        initWaitBubble(setAside);
        initQueueBubble();
    }

    if (!startEnergyShotIfDue()) isShotLocked_ = false;
    board_.delegate.doGameLayerAction(GameLayerAction::ReadyBubbleChanged);
}

// Touch stays off until the callback. With only A and B in line, B is set aside and A moves to
// Wait; with A alone nothing is set aside.
void Shooter::backReadyWaitBubble() {
    if (!getReadyBubble()) return backReadyWaitCallBack();
    board_.layer.setTouchEnabled(false);
    const ShooterPlace last = getBubble(Queue) ? Queue : Wait;
    if (const Bubble* bubble = getBubble(last)) {
        pendingWaitColor_ = bubble->bubbleColor;
        pendingWaitProps_ = bubble->bubbleProps;
        removeBubble(last);
    }

    // Makes the bubble in its new place but shows it where the old one was, so that the slide
    // starts there. The place it comes from must hold a bubble.
    const auto stepBack = [this](ShooterPlace from, ShooterPlace to) {
        Bubble* moved = putBubble(to, ShooterLoad::of(*getBubble(from)));
        removeBubble(from);
        if (moved) {
            moved->setPosition(positionOf(from));
            moved->setScale(scaleOf(from));
        }
        return moved;
    };
    // Wait steps back before Ready, which would otherwise overwrite it.
    if (Bubble* queue = getWaitBubble() ? stepBack(Wait, Queue) : nullptr) queue->runAction(slideTo(Queue, 0.7586207f));
    Bubble* wait = stepBack(Ready, Wait);
    if (!wait) return backReadyWaitCallBack();
    wait->runAction(sequence(slideTo(Wait), call([this] { backReadyWaitCallBack(); })));
}

void Shooter::backReadyWaitCallBack() {
    prepareHolder(Wait, false);
    if (isSuperShooter_) prepareHolder(Queue, false);
    board_.layer.setTouchEnabled(true);
    isSwitchingBubbles_ = false;
}

bool Shooter::isEnergyShotDue() const {
    const Bubble* ready = getReadyBubble();
    // A booster that is being taught has the first shot.
    if (board_.delegate.getIsNeedHelp()) return false;
    return board_.energy.getIsEnergyFull() && board_.boosters.getHelpOrVideoProps() == BoostType::None && ready &&
           ready->has(BubbleProps::None);
}

bool Shooter::startEnergyShotIfDue() {
    if (!isEnergyShotDue()) return false;
    board_.flow.setGameStatus(GameStatus::Paused);
    board_.energy.doFullEnergyAction();
    return true;
}
