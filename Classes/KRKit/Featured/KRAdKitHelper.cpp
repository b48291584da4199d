/*
 * Keeps the state of the cross-promotion between runs and decides which game is shown next. The
 * constructor restores the archive and save() writes the same keys back. showFeatureAlert()
 * fetches a list when it has none, otherwise picks a game, hands it to the dialog and counts the
 * display. A tap there comes back through clickedToInstallAdUnit(), and check() later turns
 * clicked games that are installed into rewarded ids. Those ids also make takeNextUnit() drop a
 * game from the list.
 */
#include "KRKit/Featured/KRAdKitHelper.h"

#include "BuildSettings.h"
#include "KRKit/Archive/KRArchiveCopies.h"
#include "KRKit/Archive/KRCoder.h"
#include "KRKit/Archive/KRKeyedArchiver.h"
#include "KRKit/Featured/KRAdAlertBase.h"
#include "KRKit/Services/KRUmengHelper.h"
#include "KRKit/Values/KRNumber.h"
#include "engine/files/FileSystem.h"

using namespace engine;

namespace korvane {
namespace {

constexpr int kHour = 3600;
constexpr int kDay = 86400;
constexpr int kMaxAutoDisplays = 3;

KRAdKitHelper* sharedKit = nullptr;

std::string archivePath() {
    return FileSystem::shared().getWritablePath() + "kradkitdata.bin";
}

/// Null unless the stored value is a coded record.
template <class Record>
Record* decode(const Object* stored) {
    const auto* coder = dynamic_cast<const KRCoder*>(stored);
    if (!coder) return nullptr;
    Record* record = Record::create();
    record->initWithCoder(coder);
    return record;
}

Vector<KRAdUnit> decodeUnits(const Array* stored) {
    Vector<KRAdUnit> units;
    for (std::size_t i = 0; stored && i < stored->size(); ++i) {
        if (auto* unit = decode<KRAdUnit>(stored->at(i))) units.emplace_back(unit);
    }
    return units;
}

Array* arrayOf(const Vector<KRAdUnit>& units) {
    Array* array = Array::create();
    array->items().assign(units.begin(), units.end());
    return array;
}

bool hasPassed(int seconds, const KRAdDate* since) {
    // No date counts as passed, and so does the exact limit: for a day, 86399 seconds are too few
    // and 86400 are enough.
    return !since || KRAdDate::create()->secondsSinceDate(since) >= seconds;
}

void report(KRAdType type, const KRAdUnit& unit, const char* suffix) {
    KRUmengHelper::event(type == KRAdType::Featured ? "KRAdKitFeatured" : "KRAdKitPointWall",
                         textOf(unit.getAppNameEn()) + suffix);
}

} // namespace

KRAdKitHelper* KRAdKitHelper::sharedAdKitHelper() {
    if (!sharedKit) sharedKit = new KRAdKitHelper;
    return sharedKit;
}

KRAdKitHelper::KRAdKitHelper() {
    KRArchiveCopies copies(archivePath(), settings::kAdKitKey, [](const Dictionary* root) { return root != nullptr; });
    if (const Dictionary* archive = copies.read()) load(*archive);
    mayWrite_ = copies.mayWrite();
}

KRAdKitHelper::~KRAdKitHelper() {
    // The manager holds a bare pointer to the kit, and a running request keeps the manager alive,
    // so a late reply would otherwise call a destroyed kit.
    if (requestManager_) requestManager_->setDelegate(nullptr);
}

void KRAdKitHelper::load(const Dictionary& archive) {
    if (const auto* clicked = archive.get<Dictionary>("clickedUnits")) {
        for (const auto& [id, stored] : *clicked) clickedUnits_.set(id, decode<KRAdUnit>(stored));
    }
    // A missing entry leaves the empty default in place, so neither this dictionary nor the array
    // of rewarded ids becomes null.
    if (auto* times = archive.get<Dictionary>("unitDisplayTimes")) displayTimes_ = times;
    if (auto* rewarded = archive.get<Array>("rewardedUnitIDs")) rewardedIDs_ = rewarded;
    featureList_ = decodeUnits(archive.get<Array>("featureUnitList"));
    wallList_ = decodeUnits(archive.get<Array>("wallUnitList"));
    fetchDate_ = decode<KRAdDate>(archive.get("updateFeatureListDate"));
    showDate_ = decode<KRAdDate>(archive.get("showFeatureAlertDate"));
    if (const auto* index = archive.get<KRNumber>("featureGameIndex")) nextIndex_ = index->intValue();
}

void KRAdKitHelper::save() const {
    if (!mayWrite_) return;
    Dictionary* clicked = Dictionary::create();
    for (const auto& [id, unit] : clickedUnits_) clicked->set(id, unit);

    Dictionary* archive = Dictionary::create();
    archive->set("clickedUnits", clicked);
    archive->set("rewardedUnitIDs", rewardedIDs_);
    archive->set("featureUnitList", arrayOf(featureList_));
    archive->set("wallUnitList", arrayOf(wallList_));
    archive->set("updateFeatureListDate", fetchDate_);
    archive->set("showFeatureAlertDate", showDate_);
    archive->set("unitDisplayTimes", displayTimes_);
    archive->set("featureGameIndex", KRNumber::create(nextIndex_));
    KRKeyedArchiver::archiveDictionarytoFile(archive, settings::kAdKitKey, archivePath());
}

void KRAdKitHelper::checkReward() {
    if (sharedKit) sharedKit->check();
}

void KRAdKitHelper::saveAdKitData() {
    if (sharedKit) sharedKit->save();
}

KRAdRequestManager* KRAdKitHelper::getRequestManager() {
    if (!requestManager_) {
        requestManager_ = KRAdRequestManager::create();
        requestManager_->setDelegate(this);
    }
    return requestManager_;
}

void KRAdKitHelper::prepareFeatureGames() {
    // A failed load leaves fetchDate_ alone, so the next call tries again. A loaded list sets it
    // even when empty, and is then not asked for again for a day.
    if (hasPassed(kDay, fetchDate_)) getRequestManager()->loadFeatureList();
}

void KRAdKitHelper::didLoadFeatureList(Vector<KRAdUnit> units) {
    fetchDate_ = KRAdDate::create();
    featureList_ = std::move(units);
    nextIndex_ = 0;
}

bool KRAdKitHelper::showFeatureAlert(KRAdAlertBase* alert, Node* parent, bool rewardOnly, bool autoDisplay) {
    if (!alert || !parent || (rewardOnly && !getShouldReward())) return false;
    if (featureList_.empty()) {
        prepareFeatureGames();
        return false;
    }
    // The rate is tested first because takeNextUnit() moves the index and drops games as it goes.
    // The RefPtr keeps the game alive whatever happens to the list.
    const RefPtr<KRAdUnit> unit = isDisplayDue() ? takeNextUnit(rewardOnly, autoDisplay) : nullptr;
    if (!unit) return false;

    report(KRAdType::Featured, *unit, "_Display");
    showDate_ = KRAdDate::create();
    alert->reload(unit);
    alert->showInNode(parent);
    addDisplayTimes(unit);
    return true;
}

bool KRAdKitHelper::isDisplayDue() const {
    switch (displayRate_) {
        case KRAdDisplayRate::Never:
            return false;
        case KRAdDisplayRate::Hourly:
            return hasPassed(kHour, showDate_);
        case KRAdDisplayRate::Daily:
            return hasPassed(kDay, showDate_);
        case KRAdDisplayRate::Always:
            break;
    }
    return true;
}

/// Walks on through the list, dropping the games that need no more promotion. The next walk starts past the place
/// that the chosen game had before those were dropped, so it may pass over as many games as were dropped.
RefPtr<KRAdUnit> KRAdKitHelper::takeNextUnit(bool rewardOnly, bool autoDisplay) {
    // An index from the archive, or one left behind by a shrunken list, may not fit; the walk then
    // starts over.
    if (nextIndex_ < 0 || nextIndex_ >= std::ssize(featureList_)) nextIndex_ = 0;
    int dropped = 0;
    while (nextIndex_ < std::ssize(featureList_)) {
        RefPtr<KRAdUnit> unit = featureList_[nextIndex_];
        // Unfit for this kind of call only, so the game stays in the list for others.
        if ((rewardOnly && unit->getPoints() <= 0) || (autoDisplay && !canAutoDisplay(unit))) {
            ++nextIndex_;
        } else if (textOf(unit->getAppID()) == settings::kAppID || unit->isInstalled() || isGetReward(unit)) {
            // The following game moves into this index, so the index must not advance.
            featureList_.erase(featureList_.begin() + nextIndex_);
            ++dropped;
        } else {
            // With games A to E and A installed, B is chosen at index 0 and the index becomes 2.
            // In the shortened list that is D, so C is passed over.
            nextIndex_ += 1 + dropped;
            return unit;
        }
    }
    // A walk does not wrap: if it starts at 3 and only game 1 is fit, this call gives null and the
    // next one, from 0, finds it.
    nextIndex_ = 0;
    return nullptr;
}

void KRAdKitHelper::clickedToInstallAdUnit(KRAdType type, KRAdUnit* unit) {
    if (!unit) return;
    unit->setAdType(type);
    report(type, *unit, "_Click");
    // Without an id the click is reported but cannot be remembered, as the id is the key.
    if (!unit->getAppID()) return;

    if (KRAdUnit* known = clickedUnits_.get(unit->getAppID()->str())) {
        known->setPrice(unit->getPrice());
        known->setPoints(unit->getPoints());
    } else {
        clickedUnits_.set(unit->getAppID()->str(), unit);
    }
}

void KRAdKitHelper::check() {
    Array* installed = Array::create();
    for (const auto& [id, unit] : clickedUnits_) {
        // A game rewarded before leaves the clicked ones without a second reward; one that is not
        // installed stays for a later check.
        if (!isGetReward(unit)) {
            if (!unit->isInstalled()) continue;
            installed->add(unit);
            rewardedIDs_->add(unit->getAppID());
            report(unit->getAdType(), *unit, "_Install");
        }
        clickedUnits_.erase(id);
    }
    if (installed->empty()) return;
    KRPointWallHandler::didRecievePoint(installed, KRAdPlatform::Featured);
    // Written at once, because a run that ended before the next save would forget the new ids and
    // reward the same games again.
    save();
}

bool KRAdKitHelper::isGetReward(const KRAdUnit* unit) const {
    return unit->getAppID() && std::ranges::any_of(*rewardedIDs_, [unit](const Object* item) {
               const auto* id = dynamic_cast<const String*>(item);
               return id && id->str() == unit->getAppID()->str();
           });
}

bool KRAdKitHelper::hasRewardFeatureAds() const {
    return getShouldReward() && std::ranges::any_of(featureList_, [this](const KRAdUnit* unit) {
               return unit->getPoints() > 0 && !isGetReward(unit);
           });
}

int KRAdKitHelper::getDisplayTimes(const KRAdUnit* unit) const {
    const KRNumber* times = unit->getAppID() ? displayTimes_->get<KRNumber>(unit->getAppID()->str()) : nullptr;
    return times ? times->intValue() : 0;
}

void KRAdKitHelper::addDisplayTimes(const KRAdUnit* unit) {
    // The sum is made in double, so a count at INT_MAX does not overflow before it is turned back
    // into an int.
    if (unit->getAppID())
        displayTimes_->set(unit->getAppID()->str(), KRNumber::create(saturatedInt(getDisplayTimes(unit) + 1.0)));
}

bool KRAdKitHelper::canAutoDisplay(const KRAdUnit* unit) const {
    // Counts of 0, 1 and 2 still allow a display, 3 does not; displays that were not automatic
    // count as well. A game without an id has no count, so it needs the force flag.
    return unit->getForceDisplay() || (unit->getAppID() && getDisplayTimes(unit) < kMaxAutoDisplays);
}

} // namespace korvane
