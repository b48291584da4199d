#pragma once

#include "Foundation/Save/SavedRecord.h"
#include "KRKit/Language/KRLanguageHelper.h"

/// The player's settings. The setters change only the record.
class AppSetting : public SavedRecord {
public:
    bool getIsBackgroundSoundOn() const { return isBackgroundSoundOn_; }
    void setIsBackgroundSoundOn(bool value) { isBackgroundSoundOn_ = value; }
    bool getIsEffectSoundOn() const { return isEffectSoundOn_; }
    void setIsEffectSoundOn(bool value) { isEffectSoundOn_ = value; }
    bool getIsNoticeOn() const { return isNoticeOn_; }
    void setIsNoticeOn(bool value) { isNoticeOn_ = value; }
    /// NotChosen until the player chooses one.
    korvane::KRLanguageType getGameLanguage() const { return gameLanguage_; }
    void setGameLanguage(korvane::KRLanguageType value) { gameLanguage_ = value; }

    /// Makes the chosen language, if any, the current one.
    void applyGameLanguage() const;

private:
    void codeFields(Fields& fields) override;

    bool isBackgroundSoundOn_ = true;
    bool isEffectSoundOn_ = true;
    bool isNoticeOn_ = true;
    korvane::KRLanguageType gameLanguage_ = korvane::KRLanguageType::NotChosen;
};
