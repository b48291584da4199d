/*
 * Chooses the wording of the play-on offer from the mode, the difficulty and how close the player
 * came. The sentence is localized text cut at its count mark; the count goes between the halves as
 * big digits, and row sets the parts side by side. The picture names are an alternative to that
 * sentence, built from the same fields.
 */
#include "LevelPlay/Dialogs/PlayOnMessage.h"

#include <algorithm>

#include "Dialogs/Common/Lettering.h"
#include "Dialogs/Common/Widgets.h"
#include "KRKit/KRSupport/KRLabelSpriteFrame.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/KRResolutionHelper.h"
#include "KRKit/Resolution/ResValue.h"

using namespace engine;
using namespace korvane;
using enum KRLanguageType;

namespace {

constexpr std::string_view kCountMark = "%d";

float textScale(GameMode mode) {
    const bool tablet = KRResolutionHelper::sharedResolutionHelper()->getResolutionType() >= kResSmallTablet;
    return byLanguage(1.05f, {{Italian, 0.9f},
                              {Portuguese, mode == GameMode::Dragon ? 0.85f : 0.9f},
                              {Russian, 1.1f},
                              {French, tablet ? 0.85f : 1.05f}});
}

Node* textLabel(const std::string& text, const PlayOnMessage& message) {
    // Arabic gets a label of its own, with neither the bitmap font nor textScale; the ink follows
    // the hard flag in this branch alone.
    if (ui::isArabic()) {
        return ui::arabicLabel(text, resNumber(60, 70), message.hard ? ui::kLightInkColor : ui::kInkColor);
    }
    Node* label = ui::bitmapLabel(text, ui::missionsFont(), resNumber(768, 1536));
    label->setScale(textScale(message.mode));
    return label;
}

/// Lines the parts up in reading order, and shrinks a line that is too long for the panel.
Node* row(std::vector<Node*> parts) {
    // Reversed, the text before the count stands rightmost, where Arabic reading begins.
    if (ui::isArabic()) std::ranges::reverse(parts);
    Node* line = Node::create();
    float right = 0;
    for (Node* part : parts) {
        // Parts are placed by their middle at their scaled width: one 200 wide at scale 0.85 takes
        // 170, so its centre is at 85 and the next part starts at 170.
        const float width = part->getContentSize().width * part->getScale();
        ui::put(line, part, {right + width / 2, 0});
        right += width;
    }
    line->setContentSize({right, 0});
    line->setAnchorPoint(kAnchorCenter);
    line->setScale(std::min(1.0f, resNumber(580, 990) / std::max(right, 1.0f)));
    return line;
}

} // namespace

std::string PlayOnMessage::getTitleSpriteName() const {
    const std::string title = localized(soClose ? "soclose_title_{}" : "outbubble_title_{}");
    return hard ? "OutOfBubbleLayerHard/" + title + "_hard.png" : "OutOfBubbleTitleLayer/" + title + ".png";
}

Node* PlayOnMessage::initSoCloseCount() const {
    auto* label =
        KRLabelSpriteFrame::create(std::to_string(count), "OutOfBubbleLayer/", "AlertLayer/OutOfBubbleLayer.pvr.ccz");
    label->setAnchorPoint(kAnchorCenter);
    label->setCharacterOffset({resNumber(-12, -20), 0});
    label->setScale(KRLanguageHelper::getCurrentLanguage() == English ? 1 : 0.85f);
    return label;
}

Node* PlayOnMessage::initOutOfBubbleContent() const {
    const std::string key = !soClose ? "OutOfBubble" : count > 1 ? "SoCloseMore" : "SoCloseOne";
    const std::string text = localizedText(key + std::to_string(toInt(mode)));
    const std::size_t mark = text.find(kCountMark);
    // A text without the mark becomes a single label, so a translation may leave the number out.
    if (mark == std::string::npos) return row({textLabel(text, *this)});
    return row({textLabel(text.substr(0, mark), *this), initSoCloseCount(),
                textLabel(text.substr(mark + kCountMark.size()), *this)});
}

std::string PlayOnMessage::getNormalContentSpriteName() const {
    if (mode == GameMode::Dragon) return localized("OutOfBubbleLayer/failed_content_dragon_{}.png");
    return localized(ui::isChinese() ? "OutOfBubbleLayer/failed_content_bubble_zh.png"
                                     : "OutOfBubbleLayer/failed_content_bubble_{}.png");
}

std::string PlayOnMessage::getSoCloseContetnSpriteName() const {
    // These four languages use one picture for every count. Three dragons give
    // "soclose_content_dragon_more_" in English, but "soclose_content_dragon_" in Russian.
    const bool hasPlural =
        byLanguage(true, {{Chinese, false}, {TraditionalChinese, false}, {Russian, false}, {Arabic, false}});
    const std::string subject = mode == GameMode::Dragon ? "dragon" : "bubble";
    return localized("OutOfBubbleLayer/soclose_content_" + subject + (hasPlural && count > 1 ? "_more" : "") +
                     "_{}.png");
}
