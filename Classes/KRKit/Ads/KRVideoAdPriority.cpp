/*
 * Parses two settings texts into one Network record for each video platform. Both go through
 * parseEntries, and findNetwork turns an entry's first number into the record to change; entries
 * with an unknown number are skipped.
 */
#include "KRKit/Ads/KRVideoAdPriority.h"

#include <array>

#include "KRKit/Util/KRStringUtil.h"

using namespace engine;

namespace korvane {
namespace {

using Entry = std::array<int, 3>;

/// Reads "1-4-10_2-3"; a number that is absent is 0.
std::vector<Entry> parseEntries(const char* text) {
    std::vector<Entry> entries;
    for (const std::string& piece : KRStringUtil::split(text ? text : "", "_")) {
        const Array* parts = KRStringUtil::componentsSeparatedByString(piece, "-");
        Entry& entry = entries.emplace_back();
        // The piece "2-3" gives {2, 3, 0}, and numbers past the third are dropped.
        for (std::size_t i = 0; parts && i < std::min(parts->size(), entry.size()); ++i) {
            entry[i] = parts->at<String>(i)->intValue();
        }
    }
    return entries;
}

} // namespace

KRVideoAdPriority::KRVideoAdPriority(const char* priorities, const char* enables) {
    for (const auto& [platform, priority, playTimes] : parseEntries(priorities)) {
        // Replaces the whole record, which sets enabled back to true, so the priorities must be
        // applied before the enables. For a network listed twice the last entry wins.
        if (Network* network = findNetwork(platform)) *network = {priority, playTimes};
    }
    for (const auto& [platform, enabled, unused] : parseEntries(enables)) {
        // Only a 0 has an effect. A bare "2" reads as 0 and turns that network off, and a later
        // "2-1" does not turn it on again.
        if (Network* network = findNetwork(platform); network && !enabled) network->enabled = false;
    }
}

KRVideoAdPriority::Network* KRVideoAdPriority::findNetwork(int platform) {
    switch (static_cast<KRVideoAdsPlatform>(platform)) {
        case KRVideoAdsPlatform::AdmobMediation:
            return &admobMediation_;
        case KRVideoAdsPlatform::Admob:
            return &admob_;
        case KRVideoAdsPlatform::Facebook:
            return &facebook_;
    }
    return nullptr;
}

} // namespace korvane
