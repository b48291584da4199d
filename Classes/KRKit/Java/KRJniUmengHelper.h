#pragma once

#include "KRKit/Java/KRText.h"

namespace korvane {

// One function for each static method of the Java class KRJniUmengHelper. A missing method does nothing.
extern "C" {

void KRUmengSetUserLevel(int level);
void KRUmengStartLevel(const KRText& level);
void KRUmengFinishLevel(const KRText& level, int value);
void KRUmengFailLevel(const KRText& level);
void KRUmengExitLevel(const KRText& level);

void KRUmengPay(float money, float coins);
void KRUmengPayItem(float money, const KRText& item, float price, int amount);
void KRUmengBuy(const KRText& item, float price, int amount);
void KRUmengUse(const KRText& item, float price, int amount);
void KRUmengBonus(float coins, int source);
void KRUmengBonusItem(const KRText& item, float price, int amount, int source);

void KRUmengBeginLogPageView(const KRText& page);
void KRUmengEndLogPageView(const KRText& page);

void KRUmengEvent(const KRText& id);
void KRUmengEventLabel(const KRText& id, const KRText& label);
/// The attributes may be null; a value that is not a string is sent as "".
void KRUmengEventAttributes(const KRText& id, const engine::Dictionary* attributes);
void KRUmengEventAttributesNumber(const KRText& id, const engine::Dictionary* attributes, int number);
void KRUmengBeginEvent(const KRText& id);
void KRUmengEndEvent(const KRText& id);
void KRUmengBeginEventLabel(const KRText& id, const KRText& label);
void KRUmengEndEventLabel(const KRText& id, const KRText& label);

void KRUmengUpdateOnlineConfig();
/// Null when the method is missing.
engine::String* KRUmengGetConfigParams(const KRText& key);

} // extern "C"

} // namespace korvane
