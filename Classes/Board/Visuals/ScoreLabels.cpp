/*
 * Makes number labels out of digit pictures and sends them floating away. The create functions
 * turn a number into text and choose the prefix and sheet, and createLabel builds the node from
 * them. The caller has to add the label to the scene; floatAway later takes it out again.
 */
#include "Board/Visuals/ScoreLabels.h"

#include "KRKit/KRSupport/KRLabelSpriteFrame.h"
#include "KRKit/Resolution/ResValue.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr const char* kScoreSheet = "MainMenuLayer/Font/FontScore.pvr.ccz";
constexpr const char* kComboSheet = "MainMenuLayer/Font/FontCombo.pvr.ccz";

Node* createLabel(const std::string& text, const std::string& prefix, const char* sheet) {
    Node* label = korvane::KRLabelSpriteFrame::create(text, prefix, sheet);
    if (label) label->setAnchorPoint(kAnchorCenter);
    return label;
}

} // namespace

std::string getScoreColorSpriteFrame(BubbleColor kind) {
    static constexpr const char* kNames[kPlainColorCount] = {"pink", "red", "yellow", "blue", "purple", "green"};
    // Colours count from 1 and the names from 0. Falling back to red keeps a special kind from
    // indexing outside the names.
    return format("FontScore/score_%s_", kNames[toInt(isPlainColor(kind) ? kind : BubbleColor::Red) - 1]);
}

Node* createScoreLabel(int points, BubbleColor kind) {
    return createLabel(std::to_string(points), getScoreColorSpriteFrame(kind), kScoreSheet);
}

Node* createBarrelLabel(int points) {
    // The padding keeps inner zeros: 12050 becomes "12,050", while 999 stays "999".
    const std::string text = points < 1000 ? std::to_string(points) : format("%d,%03d", points / 1000, points % 1000);
    return createLabel(text, "FontScore/score_bar_", kScoreSheet);
}

Node* createComboLabel(int comboTimes) {
    return createLabel(format("x%d", comboTimes), "FontCombo/combo_", kComboSheet);
}

void floatAway(Node& label, FloatScales scales) {
    // These three run together as the last step. The whole flight takes 0.3 + 0.15 + 0.4 = 0.85
    // seconds, and the label is removed while still partly visible, at opacity 150.
    Action* rise = spawn(scaleTo(0.4f, scales.last), fadeTo(0.4f, 150), moveBy(0.4f, {0, korvane::resNumber(75, 150)}));
    label.setScale(scales.first);
    label.runAction(
        sequence(scaleTo(0.3f, scales.held), delay(0.15f), ease(Easing::ExponentialIn, rise), removeSelf()));
}
