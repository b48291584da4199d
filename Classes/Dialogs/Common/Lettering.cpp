/*
 * Chooses fonts by language and builds the labels that use them. The language is read afresh at
 * each call, so a label made after a change of language gets the new font, while nothing here
 * updates labels already made. The choice between bitmapLabel and arabicLabel is left to the
 * caller, who can ask isArabic.
 */
#include "Dialogs/Common/Lettering.h"

#include "KRKit/Language/KRLanguageHelper.h"

using namespace engine;
using namespace korvane;

namespace ui {
namespace {

std::string fontOfLanguage(const std::string& family) {
    const LanguageNames& language = languageNames(KRLanguageHelper::getCurrentLanguage());
    // English files carry no suffix, while another language adds its code: a code of "fr" would
    // give "MissionsFontfr.fnt".
    return "MainMenuLayer/Font/" + family + (language.type == KRLanguageType::English ? "" : language.code) + ".fnt";
}

} // namespace

bool isArabic() {
    return KRLanguageHelper::getCurrentLanguage() == KRLanguageType::Arabic;
}

bool isChinese() {
    const KRLanguageType language = KRLanguageHelper::getCurrentLanguage();
    return language == KRLanguageType::Chinese || language == KRLanguageType::TraditionalChinese;
}

std::string missionsFont() {
    return fontOfLanguage("MissionsFont");
}

std::string contentFont() {
    return fontOfLanguage("ContentFont");
}

std::string fontTexture(const std::string& fontFile) {
    return fontFile.substr(0, fontFile.rfind('.')) + ".png";
}

KRLabelBMFont* bitmapLabel(const std::string& text, const std::string& fontFile, float width,
                           KRTextAlignment alignment) {
    KRLabelBMFont* label = KRLabelBMFont::create(text, fontFile, width, alignment);
    // When creation fails, an empty label stands in and the text is dropped, so the setters below
    // still have an object to work on.
    if (!label) label = KRLabelBMFont::create();
    label->setLineBreakWithoutSpace(isChinese());
    label->setAnchorPoint(kAnchorCenter);
    return label;
}

SystemLabel* arabicLabel(const std::string& text, float size, Color3 color, TextAlignment alignment) {
    SystemLabel* label = SystemLabel::create(text, "MYRIADARABIC-BOLD.OTF", size, {}, alignment);
    label->setColor(color);
    return label;
}

} // namespace ui
