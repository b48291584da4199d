/*
 * Copies a booster's entry into its fields once, and picks the name or description at each call,
 * so a change of language shows without reading the entry again.
 */
#include "Foundation/Config/PropCfg.h"

#include "Foundation/Util/DictionaryPath.h"
#include "KRKit/Language/Localized.h"

using namespace korvane;

// The id is cast as stored, so "BoostsID" has to be a number of BoostType: 6 becomes
// BoostType::Color.
PropCfg::PropCfg(const engine::Dictionary* entry)
    : boostID_(static_cast<BoostType>(intAtPath(entry, "BoostsID"))),
      unlockLevel_(intAtPath(entry, "UnlockLevel")),
      price_(intAtPath(entry, "price")),
      priceThree_(intAtPath(entry, "price_3")),
      priceNine_(intAtPath(entry, "price_9")),
      itemID_(stringAtPath(entry, "uitemid")->str()),
      nameEn_(stringAtPath(entry, "name_en")->str()),
      nameZh_(stringAtPath(entry, "name_zh")->str()),
      nameRu_(stringAtPath(entry, "name_ru")->str()),
      desEn_(stringAtPath(entry, "des_en")->str()),
      desZh_(stringAtPath(entry, "des_zh")->str()),
      desRu_(stringAtPath(entry, "des_ru")->str()) {}

const std::string& PropCfg::getName() const {
    // Choosing among pointers avoids copying a string; the reference returned is to a field of
    // this object.
    return *byLanguage(&nameEn_, {{KRLanguageType::Chinese, &nameZh_}, {KRLanguageType::Russian, &nameRu_}});
}

const std::string& PropCfg::getDescription() const {
    return *byLanguage(&desEn_, {{KRLanguageType::Chinese, &desZh_}, {KRLanguageType::Russian, &desRu_}});
}
