/*
 * Codes the settings by key and hands a chosen language to the language helper; reading a save
 * changes only the record, so applyGameLanguage has to follow.
 */
#include "Foundation/Save/AppSetting.h"

using namespace korvane;

void AppSetting::applyGameLanguage() const {
    if (gameLanguage_ != KRLanguageType::NotChosen) KRLanguageHelper::setCurrentLanguage(gameLanguage_);
}

void AppSetting::codeFields(Fields& fields) {
    fields.code("isBackgroundSoundOn", isBackgroundSoundOn_);
    fields.code("isEffectSoundOn", isEffectSoundOn_);
    fields.code("isNoticeOn", isNoticeOn_);
    fields.code("gameLanguage", gameLanguage_, kLanguages.back().type);
}
