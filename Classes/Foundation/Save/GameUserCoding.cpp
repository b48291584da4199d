/*
 * Reads and writes the player's record through one list of fields, so that both directions share
 * the same keys. Each call runs with either a reader or a writer, and the few steps that differ
 * ask which one is set. A number or flag whose key is missing keeps the value it had, which is the
 * constructor's default in a fresh record. State of the current run, such as whether the server's
 * time has arrived or which coins have yet to fly, is not listed and so starts anew.
 */
#include "Foundation/Save/GameUser.h"
#include "KRKit/Archive/KRCoder.h"

using namespace engine;
using korvane::KRCoder;

namespace {

constexpr int kMostStars = 3;

} // namespace

// The keys are those of players' saves, misspelt ones included.
void GameUser::codeFields(Fields& fields) {
    // A number outside the range is ignored, not clamped: 0 leaves a fresh record at level 1.
    fields.code("m_nUnlockLvel", unlockLevel_, 1, kLevelCount + 1);
    codeResults(fields, "m_pLevelStarDic", *levelStars_, kMostStars);
    codeResults(fields, "m_pLevelScoreDic", *levelScores_, kMaxCount);
    fields.code("m_nCurrentLives", currentLives_);
    fields.code("m_nCoin", coin_);
    fields.code("m_nRefreshTime", refreshTime_);
    fields.code("m_nDeltaTime", deltaTime_);
    fields.code("m_nDailyDays", dialyDays_, 1, kDailyBonusDays);
    fields.code("m_nDailyBonusTime", dialyBonusTime_);
    // The local clock may run ahead of the server's, so the offset needs a negative lower limit.
    fields.code("m_nServerLocalTimeDelta", serverLocalTimeDelta_, -kLatestTime);
    fields.code("m_bIsFailedBuyBoostsHelp", isFailedBuyBoostsHelp_);
    fields.code("m_bIsPayUser", isPayUser_);
    codeProps(fields);
    fields.code("m_nOpenInMainNoneTimes", openInMainNoneTimes_);

    const auto funnelIsOver = [this] { return newUserReport_ && newUserReport_->isFinished(); };
    // A finished report is not written. On reading, the report must be loaded before the second
    // test, which drops one that came back finished, so that getNewUserReport() gives null.
    if (fields.reader || !funnelIsOver()) fields.code("UserReport", newUserReport_);
    if (fields.reader && funnelIsOver()) newUserReport_.reset();

    // A save without this flag is older than the report that it stands for.
    if (fields.reader) isEmptyLifeFirstTime_ = false;
    fields.code("m_bIsEmptyLifeFirstTime", isEmptyLifeFirstTime_);
    fields.code("m_bIsNoEyeOnOurGame", isNoEyeOnOurGame_);
    fields.code("m_nEndlessLifeEndTime", endlessLifeEndTime_);
    fields.code("m_nEndlessLifeBeginTime", endlessLifeBeginTime_);
    fields.code("m_bIsGiveNewUserBonus", isGiveNewUserBonus_);
    codeOffers(fields);
}

void GameUser::codeOffers(Fields& fields) {
    fields.code("m_nWatchVideoForSpinTimes", spinVideo_.count);
    fields.code("m_nWatchVideoForSpinDate", spinVideo_.time);
    fields.code("m_bIsGotSpinGiftBox", isGotSpinGiftBox_);
    fields.code("m_nSpinTimesUntilGetGiftBox", spinTimesUntilGetGiftBox_);
    fields.code("m_bIsHaveConsentGDPR", isHaveConsentGDPR_);
    fields.code("m_nWatchVideoForPlayOnDate", playOnVideo_.time);
    fields.code("m_nWatchVideoForPlayOnTimes", playOnVideo_.count);
    fields.code("pLevel", payLevel_);
    fields.code("packlevel", payPackLevel_);
    fields.code("m_nWatchShopVideoTimes", shopVideo_.count);
    fields.code("m_nShopVideoTime", shopVideo_.time);
    fields.code("m_nShowRateCounts", ratePrompt_.count);
    fields.code("m_nShowRateTime", ratePrompt_.time);
}

void GameUser::codeResults(Fields& fields, const char* key, Dictionary& results, int highest) {
    if (fields.writer) return fields.writer->encodeDictionaryForKey(&results, key);
    // A missing key yields an empty dictionary and no results. Entries are checked one by one, so
    // a star count of 4 is dropped while its neighbours stay.
    for (const auto [level, value] : *fields.reader->decodeDictionaryForKey(key, Dictionary::create())) {
        const auto* result = dynamic_cast<String*>(value.get());
        if (result && result->intValue() >= 0 && result->intValue() <= highest) results.set(level, value);
    }
}

void GameUser::codeProps(Fields& fields) {
    constexpr const char* kKey = "m_pPropsDic";
    if (fields.writer) {
        auto* stock = Dictionary::create();
        // The ids become decimal texts because they serve as dictionary keys.
        for (const auto [id, prop] : props_) stock->set(std::to_string(toInt(id)), prop);
        return fields.writer->encodeDictionaryForKey(stock, kKey);
    }
    for (const auto [id, value] : *fields.reader->decodeDictionaryForKey(kKey, Dictionary::create())) {
        const auto* coder = dynamic_cast<KRCoder*>(value.get());
        if (!coder) continue;
        const auto prop = makeOwned<Prop>();
        prop->initWithCoder(coder);
        // The id inside the record decides, not the key it was stored under. A record without a
        // valid id is skipped, and a booster that the save lacks keeps its starting stock.
        if (prop->getBoostID() != BoostType::None) props_.set(prop->getBoostID(), prop);
    }
}
