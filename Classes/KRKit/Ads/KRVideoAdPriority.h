#pragma once

#include "engine/core/Object.h"

namespace korvane {

/// The networks that rewarded videos come from.
enum class KRVideoAdsPlatform { AdmobMediation = 1, Admob = 2, Facebook = 3 };

/// How the Java half is to choose among the video networks.
class KRVideoAdPriority : public engine::Object {
public:
    /// The texts list "network-priority-playTimes" and "network-enabled", joined by "_". Either may be null.
    static KRVideoAdPriority* create(const char* priorities, const char* enables) {
        return engine::make<KRVideoAdPriority>(priorities, enables);
    }
    KRVideoAdPriority(const char* priorities, const char* enables);

    int getAdmobMediationPriority() const { return admobMediation_.priority; }
    int getAdmobMediationPlayTimes() const { return admobMediation_.playTimes; }
    bool getIsAdmobMediationEnable() const { return admobMediation_.enabled; }
    int getAdmobPriority() const { return admob_.priority; }
    int getAdmobPlayTimes() const { return admob_.playTimes; }
    bool getIsAdmobEnable() const { return admob_.enabled; }
    int getFacebookPriority() const { return facebook_.priority; }
    int getFacebookPlayTimes() const { return facebook_.playTimes; }
    bool getIsFacebookEnable() const { return facebook_.enabled; }

private:
    struct Network {
        int priority = 0;
        int playTimes = 0;
        bool enabled = true;
    };

    /// Null for an unknown number.
    Network* findNetwork(int platform);

    Network admobMediation_;
    Network admob_;
    Network facebook_;
};

} // namespace korvane
