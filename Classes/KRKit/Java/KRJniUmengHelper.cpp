#include "KRKit/Java/KRJniUmengHelper.h"

#include "engine/java/JavaBridge.h"

using namespace engine;

namespace korvane {
namespace {

constexpr const char* kHelper = "com/pellory/tarnwick/KRJniUmengHelper";

void sendEvent(const KRText& id, const Dictionary* attributes, auto... number) {
    const std::vector<std::string> keys = attributes ? attributes->keys() : std::vector<std::string>();
    std::vector<std::string> values;
    values.reserve(keys.size());
    for (const std::string& key : keys) values.push_back(attributes->valueForKey(key)->str());
    java::call(kHelper, "event", id.str(), keys, values, number...);
}

} // namespace

void KRUmengSetUserLevel(int level) {
    java::call(kHelper, "setUserLevel", level);
}

void KRUmengStartLevel(const KRText& level) {
    java::call(kHelper, "startLevel", level.str());
}

void KRUmengFinishLevel(const KRText& level, int value) {
    java::call(kHelper, "finishLevel", level.str(), value);
}

void KRUmengFailLevel(const KRText& level) {
    java::call(kHelper, "failLevel", level.str());
}

void KRUmengExitLevel(const KRText& level) {
    java::call(kHelper, "exitLevel", level.str());
}

void KRUmengPay(float money, float coins) {
    java::call(kHelper, "pay", money, coins);
}

void KRUmengPayItem(float money, const KRText& item, float price, int amount) {
    java::call(kHelper, "payItem", money, item.str(), price, amount);
}

void KRUmengBuy(const KRText& item, float price, int amount) {
    java::call(kHelper, "buy", item.str(), price, amount);
}

void KRUmengUse(const KRText& item, float price, int amount) {
    java::call(kHelper, "use", item.str(), price, amount);
}

void KRUmengBonus(float coins, int source) {
    java::call(kHelper, "bonus", coins, source);
}

void KRUmengBonusItem(const KRText& item, float price, int amount, int source) {
    java::call(kHelper, "bonusItem", item.str(), price, amount, source);
}

void KRUmengBeginLogPageView(const KRText& page) {
    java::call(kHelper, "beginLogPageView", page.str());
}

void KRUmengEndLogPageView(const KRText& page) {
    java::call(kHelper, "endLogPageView", page.str());
}

void KRUmengEvent(const KRText& id) {
    java::call(kHelper, "event", id.str());
}

void KRUmengEventLabel(const KRText& id, const KRText& label) {
    java::call(kHelper, "event", id.str(), label.str());
}

void KRUmengBeginEvent(const KRText& id) {
    java::call(kHelper, "beginEvent", id.str());
}

void KRUmengEndEvent(const KRText& id) {
    java::call(kHelper, "endEvent", id.str());
}

void KRUmengBeginEventLabel(const KRText& id, const KRText& label) {
    java::call(kHelper, "beginEvent", id.str(), label.str());
}

void KRUmengEndEventLabel(const KRText& id, const KRText& label) {
    java::call(kHelper, "endEvent", id.str(), label.str());
}

void KRUmengUpdateOnlineConfig() {
    java::call(kHelper, "updateOnlineConfig");
}

void KRUmengEventAttributes(const KRText& id, const Dictionary* attributes) {
    sendEvent(id, attributes);
}

void KRUmengEventAttributesNumber(const KRText& id, const Dictionary* attributes, int number) {
    sendEvent(id, attributes, number);
}

String* KRUmengGetConfigParams(const KRText& key) {
    const auto value = java::call<std::string>(kHelper, "getConfigParams", key.str());
    return value ? String::create(*value) : nullptr;
}

} // namespace korvane
