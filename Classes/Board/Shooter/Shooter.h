#pragma once

#include <array>
#include <optional>

#include "Board/BoardComponent.h"
#include "Board/Shooter/ShooterLoad.h"
#include "Board/Shooter/ShooterPlace.h"
#include "engine/core/Object.h"

/// The line of bubbles still to be shot. It fills its places as far as the shots left allow, moves up after a shot,
/// turns round on a tap, and steps back to make room for a booster.
class Shooter : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    /// Each of these may be null.
    Bubble* getBubble(ShooterPlace place) const { return bubbles_[toInt(place)]; }
    Bubble* getReadyBubble() const { return getBubble(ShooterPlace::Ready); }
    Bubble* getWaitBubble() const { return getBubble(ShooterPlace::Wait); }

    /// From the end of its first appearance on.
    bool getIsReady() const { return isReady_; }
    /// From a release until the next bubble is in place.
    bool isShotLocked() const { return isShotLocked_; }
    void setShotLocked(bool isLocked) { isShotLocked_ = isLocked; }
    /// While it swaps, arms or disarms; the end of each of these clears it.
    bool getIsSwitchingBubbles() const { return isSwitchingBubbles_; }
    void setIsSwitchingBubbles(bool isSwitching) { isSwitchingBubbles_ = isSwitching; }
    bool getIsSuperShooter() const { return isSuperShooter_; }
    void setIsSuperShooter(bool isSuper) { isSuperShooter_ = isSuper; }
    bool isMoving() const;

    /// The first call plays its appearance; later ones fill the empty places.
    void doShotBubbleActionCallBack(const ShooterLoad& load = {});
    void doPauseDismiss();
    /// With `pop` the bubbles grow from nothing.
    void initBeginGameBubbles(const ShooterLoad& load = {}, bool pop = false);
    /// A bubble with props brings a shot of its own.
    void initReadyBubble(const ShooterLoad& load = {}, bool pop = false);
    void initWaitBubble(const ShooterLoad& load = {}, bool pop = false);
    void initQueueBubble(const ShooterLoad& load = {}, bool pop = false);
    /// Completes the line after a landing, or after shots were gained.
    void doAddNumberFinished();

    void removeBubble(ShooterPlace place);
    void removeBubbles();

    void switchReadyWaitBubble();
    void haveWaitToReadyAfterShot();
    /// Leaves the ready place empty. The last bubble of the line is set aside until the line moves up again.
    void backReadyWaitBubble();

    /// The meter is full and the ready bubble is plain. One with props has to be shot or swapped away first.
    bool isEnergyShotDue() const;
    /// Has the energy bubble drop onto the ready bubble. False when it is not due.
    bool startEnergyShotIfDue();

private:
    /// Puts a new bubble in a place, instead of what was there.
    Bubble* putBubble(ShooterPlace place, const ShooterLoad& load);
    /// Whether enough shots are left for a place; its holder is shown or removed accordingly.
    bool prepareHolder(ShooterPlace place, bool pop);
    /// A bubble that has slid to another place is made anew there. `former` is what the ready bubble was.
    void changeWaitBubbleToReady();
    void changeReadyBubbleToWait(const ShooterLoad& former);
    void changeReadyBubbleToQueue(const ShooterLoad& former);
    void changeQueueBubbleToWait();

    /// The first bubbles appear as the shooter's entrance ends.
    void beginArmatureCallBack();
    void showReadyBubbleCallBack();
    void switchBackActionCallBack();
    void bubbleMoveActionCallBack();
    void backReadyWaitCallBack();

    std::array<engine::RefPtr<Bubble>, kShooterPlaceCount> bubbles_;
    /// The last bubble in line, set aside while a booster holds the ready place.
    std::optional<BubbleColor> pendingWaitColor_;
    BubbleProps pendingWaitProps_ = BubbleProps::None;
    bool isShooterShown_ = false;
    bool isReady_ = false;
    bool isShotLocked_ = false;
    bool isSwitchingBubbles_ = false;
    bool isSuperShooter_ = false;
};
