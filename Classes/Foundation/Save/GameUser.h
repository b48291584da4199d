#pragma once

#include "Foundation/Save/NewUserReport.h"
#include "Foundation/Save/Prop.h"
#include "Foundation/Save/VideoOffers.h"
#include "engine/core/Values.h"

namespace korvane {
class KRDate;
}

/// The player's progress and belongings, and the rules that change them.
/// Times are seconds since 1970 on the local clock, unless they are said to be server time; 0 stands for none.
class GameUser : public SavedRecord {
public:
    /// Lives refill up to this many; bought ones go beyond it.
    static constexpr int kFullLives = 5;
    static constexpr int kSecondsPerLife = 1800;
    static constexpr int kStartCoins = 200;
    static constexpr int kDailyBonusDays = 7;
    static constexpr int kSecondsPerDay = 86400;

    GameUser();
    ~GameUser() override;

    // Progress

    /// The highest level that may be played.
    int getUnlockLevel() const { return unlockLevel_; }
    void setUnlockLevel(int value) { unlockLevel_ = value; }
    /// The best results; level numbers and values are decimal texts.
    engine::Dictionary* getLevelStarDic() const { return levelStars_; }
    engine::Dictionary* getLevelScoreDic() const { return levelScores_; }
    /// Null once the funnel is over.
    NewUserReport* getNewUserReport() const { return newUserReport_; }

    // Coins and boosters

    int getCoin() const { return coin_; }
    void setCoin(int value) { coin_ = value; }
    void addCoin(int coins) { coin_ = countAfter(coin_, coins); }
    /// Spending more than there is leaves 0.
    void useCoin(int coins) { coin_ = countAfter(coin_, -std::int64_t{coins}); }
    /// Never null.
    Prop* getPropWithID(BoostType id);
    /// Whether the level unlocks a booster that is used during play.
    bool checkWhetherNeedHelpBooster(int level);
    /// The one free play-on has been used.
    bool getIsFailedBuyBoostsHelp() const { return isFailedBuyBoostsHelp_; }
    void setIsFailedBuyBoostsHelp(bool value) { isFailedBuyBoostsHelp_ = value; }

    // Lives

    int getCurrentLives() const { return currentLives_; }
    void setCurrentLives(int value) { currentLives_ = value; }
    void addLife(int lives) { currentLives_ = countAfter(currentLives_, lives); }
    void useLife(int lives) { currentLives_ = countAfter(currentLives_, -std::int64_t{lives}); }
    /// Uses one life and, when the lives are then not full, moves the refill time out by one period.
    void spendLifeOnLevel();
    /// When the lives are full again.
    std::int64_t getRefreshTime() const { return refreshTime_; }
    void setRefreshTime(std::int64_t value) { refreshTime_ = value; }
    /// Counts from now when the refill time has passed.
    void addRefreshTime(double seconds);
    std::int64_t getDeltaTime() const { return deltaTime_; }
    void setDeltaTime(std::int64_t value) { deltaTime_ = value; }
    /// The lives have never run out.
    bool getIsEmptyLifeFirstTime() const { return isEmptyLifeFirstTime_; }
    void setIsEmptyLifeFirstTime(bool value) { isEmptyLifeFirstTime_ = value; }

    /// Opens or lengthens the window of unlimited lives, and fills the lives up.
    void addEndlessLifeTime(std::int64_t seconds);
    /// Closes the window when now lies outside it.
    void checkEndlessLifeTime();
    /// Whether the window is open.
    bool checkWhetherShowEndlessLife();
    std::int64_t getEndlessLifeBeginTime() const { return endlessLifeBeginTime_; }
    void setEndlessLifeBeginTime(std::int64_t value) { endlessLifeBeginTime_ = value; }
    std::int64_t getEndlessLifeEndTime() const { return endlessLifeEndTime_; }
    void setEndlessLifeEndTime(std::int64_t value) { endlessLifeEndTime_ = value; }
    /// The running level was started under unlimited lives.
    bool getIsInGameHaveEndless() const { return isInGameHaveEndless_; }
    void setIsInGameHaveEndless(bool value) { isInGameHaveEndless_ = value; }
    /// A new player's unlimited lives are still due.
    bool getIsGiveNewUserBonus() const { return isGiveNewUserBonus_; }
    void setIsGiveNewUserBonus(bool value) { isGiveNewUserBonus_ = value; }

    // Server time. The record hears the answers to requests by itself, before any screen does.

    /// By the offset last measured, in this run or an earlier one.
    double getCurrentServerTimeInterval() const;
    double getServerLocalTimeDelta() const { return serverLocalTimeDelta_; }
    void didReceiveServerTime(const korvane::KRDate* date);
    void loadServerTimeFailed() { loadServerTimeFailed_ = true; }
    bool getIsLoadedServerTime() const { return isLoadedServerTime_; }
    void setIsLoadedServerTime(bool value) { isLoadedServerTime_ = value; }
    bool getLoadServerTimeFailed() const { return loadServerTimeFailed_; }
    void setLoadServerTimeFailed(bool value) { loadServerTimeFailed_ = value; }

    // Daily bonus

    /// The server time from which the next bonus may be collected.
    std::int64_t getDialyBonusTime() const { return dialyBonusTime_; }
    void setDialyBonusTime(std::int64_t value) { dialyBonusTime_ = value; }
    /// The day of the cycle that is collected next, from 1.
    int getDialyDays() const { return dialyDays_; }
    void setDialyDays(int value) { dialyDays_ = value; }
    void addDialyDays() { dialyDays_ = dialyDays_ >= kDailyBonusDays ? 1 : dialyDays_ + 1; }
    /// These two are false without the server's time in this run.
    bool checkWhetherCollectDailyBonus() const;
    bool checkWhetherResetDailyDays() const;
    bool checkWhetherAutoPopDailyLayer() const;
    std::int64_t getNoticeDailyTime() const { return noticeDailyTime_; }
    void setNoticeDailyTime(std::int64_t value) { noticeDailyTime_ = value; }

    // Shop

    bool getIsPayUser() const { return isPayUser_; }
    void setIsPayUser(bool value) { isPayUser_ = value; }
    /// The dearest coin product, and the dearest pack, ever bought, counted from 1.
    int getPayLevel() const { return payLevel_; }
    void setPayLevel(int value) { payLevel_ = value; }
    int getPayPackLevel() const { return payPackLevel_; }
    void setPayPackLevel(int value) { payPackLevel_ = value; }
    /// The pack that the shop shows first.
    int getShowDefaultBeginLevel() const;
    /// A purchase's coins, already in the balance, that have yet to fly to the top bar.
    bool getIsCoinPayBack() const { return isCoinPayBack_; }
    void setIsCoinPayBack(bool value) { isCoinPayBack_ = value; }
    int getCoinPayBack() const { return coinPayBack_; }
    void setCoinPayBack(int value) { coinPayBack_ = value; }
    bool getIsShowShopArmature() const { return isShowShopArmature_; }
    void setIsShowShopArmature(bool value) { isShowShopArmature_ = value; }
    int getShowShopArmatureTimes() const { return showShopArmatureTimes_; }
    void setShowShopArmatureTimes(int value) { showShopArmatureTimes_ = value; }
    void addShopArmatureJumpCount() { ++showShopArmatureTimes_; }

    // Rewarded videos. "Limited times" are the views left, and asking for them starts a new day's allowance.
    // Cool times are seconds; those of the spin and the play-on go negative when they are over.

    VideoForShopStatus checkStatusForVideoShop();
    int getLimitedTimesForVideoShop();
    double getVideoForShopCoolTime() const;
    /// `resetTime` is the server time at which the offer comes back.
    void resetInfoForVideoShop(int views, double resetTime) { shopVideo_ = {views, resetTime}; }
    double getShopVideoTime() const { return shopVideo_.time; }
    int getWatchShopVieoTimes() const { return shopVideo_.count; }

    VideoForSpinStatus checkStatusForVideoSpin();
    int getLimitedTimesForVideoSpin();
    double getVideoForSpinCoolTime();
    void resetInfoForVedeoSpin(int views, double lastView) { spinVideo_ = {views, lastView}; }
    double getWatchVideoSpinGiftDate() const { return spinVideo_.time; }
    int getWatchVideoForSpinTimes() const { return spinVideo_.count; }
    bool isFirstTimeWatchVideoForSpin() const;
    int getSpinTimesUntilGetGiftBox() const { return spinTimesUntilGetGiftBox_; }
    void addSpinTimesUntilGetGiftBox() { ++spinTimesUntilGetGiftBox_; }
    void resetSpinTimesUntilGetGiftBox() { spinTimesUntilGetGiftBox_ = 0; }
    bool getIsGotSpinGiftBox() const { return isGotSpinGiftBox_; }
    void setIsGotGiftBox() { isGotSpinGiftBox_ = true; }

    bool checkWhetherShowPlayOnVideo();
    int getLimitedTimesForVideoPlayOn();
    double getVideoForPlayOnCoolTime();
    void resetInfoForVideoPlayOn(int views, double lastView) { playOnVideo_ = {views, lastView}; }
    double getWatchVideoForPlayOnDate() const { return playOnVideo_.time; }
    int getWatchVideoForPlayOnTimes() const { return playOnVideo_.count; }

    // Rating and consent

    bool checkWhetherCanShowRate() const;
    void resetInfoForShowRate(int counts, double time) { ratePrompt_ = {counts, time}; }
    double getShowRateTime() const { return ratePrompt_.time; }
    int getShowRateCounts() const { return ratePrompt_.count; }
    /// The player wants no more rating prompts.
    bool getIsNoEyeOnOurGame() const { return isNoEyeOnOurGame_; }
    void setIsNoEyeOnOurGame(bool value) { isNoEyeOnOurGame_ = value; }
    bool getIsHaveConsentGDPR() const { return isHaveConsentGDPR_; }
    void setIsHaveConsentGDPR(bool value) { isHaveConsentGDPR_ = value; }
    void updateConsentGDPRStatus(bool consent) { isHaveConsentGDPR_ = consent; }
    int getOpenInMainNoneTimes() const { return openInMainNoneTimes_; }
    void setOpenInMainNoneTimes(int value) { openInMainNoneTimes_ = value; }
    void addOpenInMainNoneTimes() { ++openInMainNoneTimes_; }

private:
    /// How often something was offered, and the time that governs the next offer.
    struct Offer {
        int count = 0;
        double time = 0;

        int viewsLeft(int allowance, bool periodOver);
        int viewsLeftToday(int allowance);
        double coolTime(int minutes);
    };

    bool hasServerTime() const { return isLoadedServerTime_ && !loadServerTimeFailed_; }

    void codeFields(Fields& fields) override;
    void codeOffers(Fields& fields);
    void codeProps(Fields& fields);
    static void codeResults(Fields& fields, const char* key, engine::Dictionary& results, int highest);

    int unlockLevel_ = 1;
    engine::RefPtr<engine::Dictionary> levelStars_ = engine::makeOwned<engine::Dictionary>();
    engine::RefPtr<engine::Dictionary> levelScores_ = engine::makeOwned<engine::Dictionary>();
    engine::RefPtr<NewUserReport> newUserReport_ = engine::makeOwned<NewUserReport>();

    int coin_ = kStartCoins;
    engine::Map<BoostType, Prop> props_;
    bool isFailedBuyBoostsHelp_ = false;

    int currentLives_ = kFullLives;
    std::int64_t refreshTime_ = 0;
    std::int64_t deltaTime_ = 0;
    bool isEmptyLifeFirstTime_ = true;
    std::int64_t endlessLifeBeginTime_ = 0;
    std::int64_t endlessLifeEndTime_ = 0;
    bool isInGameHaveEndless_ = false;
    bool isGiveNewUserBonus_ = true;

    double serverLocalTimeDelta_ = 0;
    bool isLoadedServerTime_ = false;
    bool loadServerTimeFailed_ = false;
    std::int64_t dialyBonusTime_ = 0;
    int dialyDays_ = 1;
    std::int64_t noticeDailyTime_ = 0;

    bool isPayUser_ = false;
    int payLevel_ = 0;
    int payPackLevel_ = 0;
    bool isCoinPayBack_ = false;
    int coinPayBack_ = 0;
    bool isShowShopArmature_ = true;
    int showShopArmatureTimes_ = 0;

    Offer shopVideo_;
    Offer spinVideo_;
    Offer playOnVideo_;
    Offer ratePrompt_;
    int spinTimesUntilGetGiftBox_ = 0;
    bool isGotSpinGiftBox_ = false;

    bool isNoEyeOnOurGame_ = false;
    bool isHaveConsentGDPR_ = false;
    int openInMainNoneTimes_ = 0;
};
