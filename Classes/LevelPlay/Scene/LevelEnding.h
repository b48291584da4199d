#pragma once

#include <optional>

#include "LevelPlay/Scene/LevelResults.h"
#include "engine/core/Values.h"

struct LevelScene;

/// Decides a level, records the result, and leads to the result dialog; or, when the shots have run out, to the
/// play-on offer and from there perhaps back into the game.
class LevelEnding {
public:
    explicit LevelEnding(LevelScene& scene) : scene_(scene) {}

    void reset() { state_ = {}; }
    /// Neither won nor lost, nor waiting for a play-on's shots.
    bool isPlaying() const { return state_.phase == Phase::Playing; }
    /// The level is won or lost, or what a shot has set off may yet decide it, and it goes on to record that without a
    /// word from the player.
    bool isDecided() const;
    /// A play-on was accepted, and its shots are on their way.
    bool getIsOutBubbleBuy() const { return state_.phase == Phase::PlayingOn; }
    /// Leaves out the interstitial at the end of this attempt.
    void setIsShowGreatBooster(bool isShown) { state_.isShowGreatBooster = isShown; }

    /// Made anew, empty, for every win of this attempt; null before the first.
    engine::Array* getStarGetCoins() const { return state_.starGetCoins; }
    void setStarGetCoins(engine::Array* coins) { state_.starGetCoins = coins; }

    /// The board is finished.
    void gameOver();
    void doWinFailedAction(bool won);
    /// Takes up a verdict that came while a dialog held the game.
    void playResumed();

    /// The two answers to the play-on offer.
    void playOn(bool afterVideo);
    void gameFailed();

private:
    enum class Phase { Playing, Announcing, Offering, PlayingOn, Over };

    struct State {
        Phase phase = Phase::Playing;
        std::optional<bool> heldVerdict;
        bool watchVideoDone = false;
        bool isShowGreatBooster = false;
        engine::RefPtr<engine::Array> starGetCoins;
    };

    void announceWin();
    void announceLoss();
    void fadeOutCallBack();
    void failedCallBack();
    void gameSuccess(const RecordedWin& win);
    void showGameOverAlert(bool won, const RecordedWin& win);
    void paceInterstitials(bool won);
    void showOutOfBubbleLayer();
    void buyActionCallBack(BoostType boost);
    void grantPlayOn(BoostType boost);
    Leftovers leftovers() const;
    int level() const;

    LevelScene& scene_;
    State state_;
};
