// Where each form of page puts its parts, and which touch it lets through.

#include <algorithm>
#include <utility>

#include "Board/BoardLayout.h"
#include "Dialogs/Common/Widgets.h"
#include "KRKit/Resolution/ResValue.h"
#include "LevelPlay/GameLayer.h"
#include "LevelPlay/Tutorial/HelpAlertLayer.h"
#include "LevelPlay/Tutorial/HelpPages.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace korvane;

namespace {

// Plain menus are asked at -128, and those of dialogs at -149.
constexpr int kBehindMenus = -127;
constexpr int kBeforeMenus = -129;
constexpr int kBeforeDialogs = -153;

constexpr int kStartBoosterSteps[] = {10, 15, 40, 45};
constexpr int kBankShotDots = 15;
/// Of his height, how far the tutor's head lies below the bottom of a speech over him, whose tail then points at him.
constexpr float kHeadBelowSpeech = 0.4f;

/// Dialogs are centred, so heights on them are measured down from the middle of the window.
Point fromMiddle(Point point) {
    return {point.x, winSize().height / 2 - point.y};
}

Rect fromMiddle(Rect rect) {
    rect.origin = fromMiddle(rect.origin);
    return rect;
}

Rect startBoosterHole(int slot) {
    switch (slot) {
        case 0:
            return fromMiddle(resRect({88, 180, 144, 148}, {220, 324, 280, 280}));
        case 1:
            return fromMiddle(resRect({238, 180, 144, 148}, {490, 324, 280, 280}));
        case 2:
            return resRect({388, 494, 144, 148}, {784, 792, 244, 244});
        default:
            return resRect({538, 494, 144, 148}, {1038, 792, 244, 244});
    }
}

Rect square(Point centre, float side) {
    return {centre - Point{side, side} / 2, {side, side}};
}

/// What a tutor must never hide: the score title, the bubble on the launcher and the booster bar.
std::vector<Rect> levelParts(const GameLayer& level) {
    const rules::BoardMetrics metrics = makeBoardMetrics();
    return {level.getScoreTitleRect(), square(toPoint(metrics.pivot), metrics.diameter),
            Rect({}, {winSize().width, resNumber(112, 158)})};
}

/// Whether the screen is taller for its width than the phone whose places the pages give.
bool isTallerThanPhone() {
    constexpr float kPhoneShape = 1280.0f / 768;
    return winSize().height > winSize().width * kPhoneShape + 1;
}

} // namespace

void HelpAlertLayer::initLayer() {
    if (page_) (this->*page_->build)();
}

void HelpAlertLayer::createStepBoardLayer(std::vector<HelpPage::Cell> cells, HelpPage::Offset arrow, float discScale) {
    taughtCells_ = std::move(cells);
    Point place;
    for (const HelpPage::Cell& cell : taughtCells_) {
        place = level_->getTaughtCellPoint(cell.index);
        for (const char* frame : {cell.copy, cell.cover}) {
            if (frame) ui::put(this, frame, place)->setScale(cell.scale);
        }
    }
    if (page_->form == HelpPage::Form::Spotlight) {
        addSpotlight(place, phoneOrTablet(21, 28) * discScale, 120);
    } else {
        addShadow();
    }

    // The tutor keeps below the bubbles, which hang from the top of the window, and below the arrow.
    float height = winSize().height - resNumber(810, 1330);
    if (!taughtCells_.empty()) {
        const Point tip = place + resPoint(arrow.phone, arrow.tablet);
        addArrow(Arrow::Up, tip);
        height = std::min(height, tip.y - resNumber(235, 380));
    }
    const Point row{0, height};
    Tutor tutor{};
    if (page_->speech == HelpPage::Speech::RightUp) {
        tutor = addTutor(row + resPoint({630, 154}, {1316, 242}), row + resPoint({296, 0}, {644, 0}));
    } else {
        const bool isBelow = page_->speech == HelpPage::Speech::LeftDown;
        const Point head = isBelow ? resPoint({138, -173}, {274, -166}) : resPoint({128, 160}, {274, 242});
        tutor = addTutor(row + head, row + resPoint({460, 0}, {954, 0}));
    }

    // Where the board leaves too little room below the arrow, the tutor goes above the bubbles.
    std::vector<Rect> keepClear = levelParts(*level_);
    const float diameter = makeBoardMetrics().diameter;
    for (const HelpPage::Cell& cell : taughtCells_) {
        keepClear.push_back(square(level_->getTaughtCellPoint(cell.index), diameter));
    }
    for (Node* child : getChildren()) {
        if (child != tutor.head && child != tutor.speech && child->getZOrder() == kTutorZ)
            keepClear.push_back(child->getBoundingBox());
    }
    slideTutorClear(tutor, keepClear);
}

bool HelpAlertLayer::slideTutorClear(Tutor tutor, std::span<const Rect> keepClear) {
    // In points, between the tutor and what he keeps clear of.
    constexpr float kGap = 3;
    const Rect window({}, winSize());
    const auto isClear = [&] {
        for (const Node* part : {tutor.head, tutor.speech}) {
            const Rect shown = part->getBoundingBox();
            const Rect box(shown.origin - Point{kGap, kGap},
                           {shown.size.width + 2 * kGap, shown.size.height + 2 * kGap});
            if (shown.minY() < window.minY() || shown.maxY() > window.maxY()) return false;
            if (std::ranges::any_of(keepClear, [&](const Rect& rect) { return box.intersects(rect); })) return false;
        }
        return true;
    };
    const float head = tutor.head->getPositionY();
    const float speech = tutor.speech->getPositionY();
    const auto slide = [&](float shift) {
        tutor.head->setPositionY(head + shift);
        tutor.speech->setPositionY(speech + shift);
    };
    // The nearest place first, upwards before downwards.
    for (float shift = 0; shift < window.size.height; shift += 1) {
        for (const float signed_ : {shift, -shift}) {
            slide(signed_);
            if (isClear()) return true;
        }
    }
    slide(0);
    return false;
}

void HelpAlertLayer::createStepSwitchBubbleLayer() {
    setTouchPriority(kBehindMenus);
    hole_ = resRect({304, 198, 172, 182}, {635, 311, 286, 300});
    addSpotlight({winSize().width / 2, resNumber(298, 455)}, resNumber(110, 190), 180);
    addTutor(resPoint({630, 844}, {1316, 1322}), resPoint({296, 690}, {644, 1080}));
    addArrow(Arrow::Down, resPoint({384, 416}, {768, 660}));
    addFinger(resPoint({521, 184}, {1018, 255}));
}

void HelpAlertLayer::createStepUseWallLayer() {
    addShadow();
    const Tutor tutor = addTutor(resPoint({620, 893}, {1270, 1498}), resPoint({276, 1035}, {616, 1660}));

    level_->setBubbleRotation(static_cast<float>(resInt(-70, -90)));
    const rules::BoardMetrics metrics = makeBoardMetrics();
    Point end;
    std::vector<Rect> dots;
    for (int index = 1; index < kBankShotDots; ++index) {
        Sprite* dot = ui::picture("GameLayer/line_point_2.png");
        end = level_->getPointWithBubbleLayer({dot->getContentCenter().x, static_cast<float>(index * resInt(55, 90))});
        if (end.x < metrics.leftWall) end.x = 2 * metrics.leftWall - end.x;
        dots.push_back(ui::put(this, dot, end, kShadowZOrder)->getBoundingBox());
    }

    // The tutor keeps clear of the line and of the bubbles around its end, which on a taller screen, with more lines
    // shown, hang higher above the launcher. Where that leaves him no room at the side of the line, his speech goes
    // over the far side of the board with him below it.
    std::vector<Rect> keepClear = levelParts(*level_);
    keepClear.insert(keepClear.end(), dots.begin(), dots.end());
    keepClear.push_back(Rect(end - Point{2, 1} * metrics.diameter, Size{4, 2.5f} * metrics.diameter));
    if (slideTutorClear(tutor, keepClear)) return;
    const Point beside = tutor.head->getPosition();
    const Point over = tutor.speech->getPosition();
    const Size head = tutor.head->getBoundingBox().size;
    const Size speech = tutor.speech->getBoundingBox().size;
    tutor.speech->setPositionX(winSize().width - speech.width / 2);
    tutor.head->setPosition(
        {winSize().width - head.width / 2, over.y - speech.height / 2 - head.height * kHeadBelowSpeech});
    if (slideTutorClear(tutor, keepClear)) return;
    tutor.head->setPosition(beside);
    tutor.speech->setPosition(over);
}

void HelpAlertLayer::createStepBeginBoosterLayer() {
    setTouchPriority(kBeforeDialogs);
    const auto slot = static_cast<int>(std::ranges::find(kStartBoosterSteps, step_) - kStartBoosterSteps);
    // No tap closes these pages: the dialog's answer does. The first one can open over the board, whose own touch,
    // in the hole, then ends it.
    hole_ = startBoosterHole(slot);

    addTutor(fromMiddle(resPoint({630, -260}, {1270, -430})), fromMiddle(resPoint({290, -110}, {604, -224})));
    addArrow(Arrow::Up, fromMiddle(resPoint({148 * slot + 158, 230}, {270 * slot + 360, 374})));
    addFinger(fromMiddle(resPoint({148 * slot + 295, 250}, {258 * slot + 610, 424})));
}

int HelpAlertLayer::getBoosterHelpArrowPoint() const {
    constexpr std::pair<int, BoostType> kTaught[] = {
        {13, BoostType::Fire}, {17, BoostType::Lightning}, {20, BoostType::MagicBall}};
    for (const auto& [step, boost] : kTaught) {
        if (step == step_) return toInt(boost);
    }
    return toInt(BoostType::Color);
}

void HelpAlertLayer::createStepHelpBoostsLayer() {
    setTouchPriority(kBeforeMenus);
    const auto id = static_cast<float>(getBoosterHelpArrowPoint());
    hole_ = resRect({147 * id - 642, 0, 100, 120}, {260 * id - 1120, 0, 146, 146});
    level_->showShadowLayer(true, step_);
    const Tutor tutor = addTutor(resPoint({138, 650}, {274, 1084}), resPoint({460, 823}, {954, 1250}));
    addArrow(Arrow::Down, resPoint({147 * id - 632, 108}, {260 * id - 1043, 145}));

    // A taller screen leaves room between the lowest bubbles and the launcher. There the tutor comes down until his
    // speech clears the bubbles, staying above the bubble on the launcher.
    if (!isTallerThanPhone()) return;
    const rules::BoardMetrics metrics = makeBoardMetrics();
    const float lowestBubble = level_->getLowestBubblePoint().y - metrics.diameter / 2;
    const float room = tutor.head->getBoundingBox().minY() - (metrics.pivot.y + metrics.diameter / 2);
    const float drop = std::min(tutor.speech->getBoundingBox().maxY() - lowestBubble, room);
    if (drop <= 0) return;
    for (Node* part : {tutor.head, tutor.speech}) part->setPositionY(part->getPositionY() - drop);
}

void HelpAlertLayer::createStepFailedLayer() {
    setTouchPriority(kBeforeDialogs);
    hole_ = fromMiddle(resRect({172, 180, 480, 136}, {314, 283, 998, 236}));
    addTutor(fromMiddle(resPoint({138, -180}, {274, -330})), fromMiddle(resPoint({460, -333}, {954, -504})));
    addArrow(Arrow::Up, fromMiddle(resPoint({384, 200}, {768, 298})));
}
