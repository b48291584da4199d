/*
 * Supplies the art names, level numbers, ribbon and stars that depend on whether a level is hard
 * and on the language. The ribbon's caption is built in two steps: captionParts chooses and orders
 * the pieces, then initLevelSprite measures them, lays them side by side and shrinks the whole if
 * it is too wide.
 */
#include "Dialogs/LevelStart/LevelPlate.h"

#include "Dialogs/Common/Lettering.h"
#include "Dialogs/Common/Widgets.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"

using namespace engine;
using namespace korvane;
using enum KRLanguageType;

namespace {

/// The parts of the caption, from left to right.
std::vector<Node*> captionParts(int level, bool hard) {
    Node* number = levelFontLabel(level, hard);
    // Chinese puts the number between two characters, but only on normal levels; hard ones use the
    // word and number below.
    if (ui::isChinese() && !hard) {
        const char* after = byLanguage("AlertButton/guan.png", {{TraditionalChinese, "AlertButton/guan_tzh.png"}});
        return {ui::picture("AlertButton/di.png"), number, ui::picture(after)};
    }
    if (hard) number->setScale(byLanguage(1.0f, {{Russian, 0.8f}, {Arabic, 0.9f}, {French, 0.9f}, {Italian, 0.9f}}));
    const bool english = languageNames(KRLanguageHelper::getCurrentLanguage()).type == English;
    Node* word = ui::picture(levelArt(english ? "AlertButton/level.png" : localized("AlertButton/level_{}.png"), hard));
    if (ui::isArabic()) return {number, word};
    return {word, number};
}

// The content size ignores the node's own scale, which captionParts may have reduced for the
// number.
float scaledWidth(const Node* node) {
    return node->getContentSize().width * node->getScale();
}

} // namespace

std::string levelArt(std::string frame, bool hard) {
    // The name needs both a slash and a dot, since insert throws when find returns npos.
    // "LevelBoostsLayer/coin.png" becomes "LevelBoostsLayerHard/coin_hard.png".
    if (hard) frame.insert(frame.rfind('.'), "_hard").insert(frame.find('/'), "Hard");
    return frame;
}

const char* largePanelFile(bool hard) {
    return hard ? "AlertLayer/BeginBubbleAlertBg_Hard.pvr.ccz" : "AlertLayer/BeginBubbleAlertBg.pvr.ccz";
}

KRLabelSpriteFrame* levelFontLabel(int number, bool hard) {
    auto* label = KRLabelSpriteFrame::create(std::to_string(number), hard ? "FontLevel/hardlevel_" : "FontLevel/level_",
                                             "MainMenuLayer/Font/FontLevel.pvr.ccz");
    label->setAnchorPoint(kAnchorCenter);
    label->setCharacterOffset({resNumber(-10, -17), 0});
    return label;
}

Sprite* initLevelSprite(Node* panel, int level, bool hard) {
    Sprite* plate = ui::put(panel, levelArt("AlertButton/level_bg.png", hard), resPoint({360, 840}, {623, 1435}));
    const bool tight = hard && KRLanguageHelper::getCurrentLanguage() == Russian;
    const float gap = tight ? resNumber(7, 15) : resNumber(20, 40);
    const std::vector<Node*> parts = captionParts(level, hard);

    // Starting at -gap cancels the extra gap that the loop adds: parts of 100 and 60 with a gap of
    // 20 give -20 + 120 + 80 = 180. They are then centred at -40 and 60, within -90 to 90.
    float width = -gap;
    for (const Node* part : parts) width += scaledWidth(part) + gap;

    Node* caption = ui::put(plate, Node::create(), plate->getContentCenter() + Point{0, resNumber(5, 10)});
    // The caption only ever shrinks: on a phone, a width of 430 gives 344 / 430 = 0.8, while
    // anything up to 344 keeps its size.
    caption->setScale(std::min(resNumber(344, 590) / width, 1.0f));
    float left = -width / 2;
    for (Node* part : parts) {
        ui::put(caption, part, {left + scaledWidth(part) / 2, 0});
        left += scaledWidth(part) + gap;
    }
    return plate;
}

Sprite* addLevelStar(Node* panel, int n, int zOrder) {
    const Point places[] = {resPoint({188, 653}, {322, 1122}), resPoint({363, 690}, {624, 1184}),
                            resPoint({539, 654}, {928, 1122})};
    // Arabic mirrors the row, so star 1 takes place 3. The clamp keeps the index inside the array
    // for any n.
    const int place = std::clamp(ui::isArabic() ? 4 - n : n, 1, 3);
    return ui::put(panel, "AlertButton/star_" + std::to_string(place) + ".png", places[place - 1], zOrder);
}
