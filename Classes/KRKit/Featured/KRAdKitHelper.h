#pragma once

#include "KRKit/Featured/KRAdRequestManager.h"

namespace engine {
class Node;
}

namespace korvane {

class KRAdAlertBase;

enum class KRAdKitPlatform { IPhone = 1, IPad = 2, Android = 3 };
enum class KRAdDisplayRate { Never = 0, Always = 1, Hourly = 2, Daily = 3 };

/// Promotes the maker's other games. It fetches their list at most once a day, shows them in turn, remembers which
/// the player went to install, and rewards those that turn up on the device. It has an archive file of its own.
class KRAdKitHelper : public engine::Object, public KRAdRequestManagerDelegate {
public:
    static KRAdKitHelper* sharedAdKitHelper();
    /// Loads the archive.
    KRAdKitHelper();

    /// Both do nothing until the shared kit exists.
    static void checkReward();
    static void saveAdKitData();

    static KRAdKitPlatform getPlatform() { return KRAdKitPlatform::Android; }
    /// Whether the dialog offers points; not in this game.
    static bool getShouldReward() { return false; }
    KRAdDisplayRate getFeatureAlertDisplayRate() const { return displayRate_; }

    /// Fetches the list, when it is due.
    void prepareFeatureGames();
    /// Shows the next eligible game in the dialog; false when there is none.
    bool showFeatureAlert(KRAdAlertBase* alert, engine::Node* parent, bool rewardOnly, bool autoDisplay);
    void clickedToInstallAdUnit(KRAdType type, KRAdUnit* unit);
    /// Rewards, once each, the clicked games that are installed now.
    void check();
    void save() const;

    bool isGetReward(const KRAdUnit* unit) const;
    bool hasRewardFeatureAds() const;
    int getDisplayTimes(const KRAdUnit* unit) const;
    void addDisplayTimes(const KRAdUnit* unit);
    bool canAutoDisplay(const KRAdUnit* unit) const;

    KRAdRequestManager* getRequestManager();

    void didLoadFeatureList(engine::Vector<KRAdUnit> units) override;
    void didLoadFeatureListFailed(const char*) override {}
    void didLoadWallList(engine::Vector<KRAdUnit>) override {}
    void didLoadWallListFailed(const char*) override {}

protected:
    ~KRAdKitHelper() override;

private:
    void load(const engine::Dictionary& archive);
    bool isDisplayDue() const;
    engine::RefPtr<KRAdUnit> takeNextUnit(bool rewardOnly, bool autoDisplay);

    engine::Map<std::string, KRAdUnit> clickedUnits_;
    engine::RefPtr<engine::Dictionary> displayTimes_ = engine::Dictionary::create();
    engine::RefPtr<engine::Array> rewardedIDs_ = engine::Array::create();
    engine::Vector<KRAdUnit> featureList_;
    engine::Vector<KRAdUnit> wallList_;
    engine::RefPtr<KRAdDate> fetchDate_;
    engine::RefPtr<KRAdDate> showDate_;
    int nextIndex_ = 0;

    engine::RefPtr<KRAdRequestManager> requestManager_;
    KRAdDisplayRate displayRate_ = KRAdDisplayRate::Always;
    /// False for a run that found a damaged record that it could not set aside, and leaves it as it is.
    bool mayWrite_ = true;
};

} // namespace korvane
