/*
 * Downloads the list of featured games, turns its JSON into units and passes the suitable ones to
 * the delegate. loadFeatureList() starts one request at a time, and didReceive() ends it with
 * either the list or a failure. KRAdKitRequest::send() is a separate helper that keeps its user
 * object alive until the reply.
 */
#include "KRKit/Featured/KRAdRequestManager.h"

#include "BuildSettings.h"
#include "KRKit/Featured/KRAdKitHelper.h"
#include "KRKit/Json/KRJsonParser.h"
#include "KRKit/Language/KRLanguageHelper.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"

using namespace engine;

namespace korvane {
namespace {

const char* listPath(KRAdKitPlatform platform) {
    switch (platform) {
        case KRAdKitPlatform::IPhone:
            return "/FeaturedGames/Featured-iPhone.txt";
        case KRAdKitPlatform::IPad:
            return "/FeaturedGames/Featured-iPad.txt";
        case KRAdKitPlatform::Android:
            return "/FeaturedGames/Featured-Android.txt";
    }
    return "/FeaturedGames/Featured-WP.txt";
}

/// The id comes from the network and becomes part of the icon's path.
bool isSafeFileName(const std::string& id) {
    // The unsigned type matters: as negative chars, the bytes of non-ASCII UTF-8 text would
    // compare below the space and be refused.
    const auto isUnsafe = [](unsigned char c) { return c == '/' || c == '\\' || c < ' ' || c == 0x7f; };
    return !id.empty() && std::ranges::none_of(id, isUnsafe);
}

bool suitsPlayer(const KRAdUnit& unit) {
    const std::string id = textOf(unit.getAppID());
    const bool understood =
        !unit.getIsOnlyChinese() || KRLanguageHelper::getCurrentLanguage() == KRLanguageType::Chinese;
    return isSafeFileName(id) && id != settings::kAppID && !unit.isInstalled() && understood;
}

Vector<KRAdUnit> suitableUnits(const Array& entries) {
    Vector<KRAdUnit> units;
    for (const Object* item : entries) {
        const auto* entry = dynamic_cast<const Dictionary*>(item);
        KRAdUnit* unit = entry ? KRAdUnit::create(entry) : nullptr;
        if (unit && suitsPlayer(*unit)) units.emplace_back(unit);
    }
    // False sorts before true, hence the negated tests: new games come first, and within each
    // group those of this app type. Ties keep the order of the server's list.
    std::ranges::stable_sort(
        units, {}, [](const KRAdUnit* unit) { return std::pair(!unit->getIsNew(), unit->getAppType() != kAppType); });
    return units;
}

} // namespace

void KRAdKitRequest::send(std::string url, Object* userObject, Callback callback) {
    HttpClient::shared().get(std::move(url),
                             [request = makeOwned<KRAdKitRequest>(userObject), callback = std::move(callback)](
                                 const HttpResponse& response) { callback(*request, response); });
}

KRAdKitRequest::~KRAdKitRequest() {
    log("~KRAdKitRequest");
}

KRAdRequestManager::KRAdRequestManager() : server_(settings::kFeaturedServer) {}

String* KRAdRequestManager::getFeatureListUrl() const {
    return String::create(server_ + listPath(KRAdKitHelper::getPlatform()));
}

void KRAdRequestManager::loadFeatureList() {
    // The server is tested first, since a flag set without a request would never be cleared and
    // would block later loads.
    if (server_.empty() || std::exchange(inFlight_, true)) return;
    HttpClient::shared().get(getFeatureListUrl()->str(),
                             [self = RefPtr(this)](const HttpResponse& response) { self->didReceive(response); });
}

void KRAdRequestManager::didReceive(const HttpResponse& response) {
    // Cleared before the delegate is called, so that it can start another load from its callback.
    inFlight_ = false;
    if (!delegate_) return;
    if (!response.succeeded()) {
        delegate_->didLoadFeatureListFailed(response.error.c_str());
        return;
    }

    const auto* root = dynamic_cast<Dictionary*>(make<KRJsonParser>()->objectWithString(response.body.c_str()));
    // An empty array still counts as a loaded list; only a missing one is a failure.
    if (const Array* entries = root ? root->get<Array>("FeaturedGames") : nullptr) {
        delegate_->didLoadFeatureList(suitableUnits(*entries));
    } else {
        delegate_->didLoadFeatureListFailed("Parser Failed");
    }
}

} // namespace korvane
