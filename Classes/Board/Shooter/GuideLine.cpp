/*
 * Shows where a shot would go, as a row of moving dots on an arrow node and a marker on the
 * predicted cell. changeDirectLineSprite drives both: showing asks the rules for a prediction and
 * passes its stop height to the dots, hiding clears all of it. The arrow must already be turned to
 * the same angle, because the dots and the stop point are converted through its transform. In
 * between, update only moves the dots.
 */
#include "Board/Shooter/GuideLine.h"

#include "Board/Board.h"
#include "Board/Shooter/LinePointSprite.h"
#include "Board/Visuals/Effects.h"
#include "engine/render/SpriteFrameCache.h"

using namespace engine;
using namespace engine::actions;

namespace {

std::string dotFrameFor(const Bubble* ready) {
    static constexpr struct {
        BubbleProps props;
        const char* suffix;
    } kBoosterDots[] = {{BubbleProps::Color, ""},
                        {BubbleProps::Energy, "_energy"},
                        {BubbleProps::Fire, "_fire"},
                        {BubbleProps::Lightning, "_lightning"},
                        {BubbleProps::MagicBall, "_magical"}};

    std::string suffix = "_" + std::to_string(ready ? toInt(ready->bubbleColor) : 0);
    // A later match overrides an earlier one. With no ready bubble the suffix stays "_0"; a bubble
    // of colour number 3 without any of these props gives "_3".
    for (const auto& dot : kBoosterDots) {
        if (ready && ready->has(dot.props)) suffix = dot.suffix;
    }
    return "GameLayer/line_point" + suffix + ".png";
}

} // namespace

Node& GuideLine::arrow() {
    if (directionArrow_) return *directionArrow_;
    const rules::BoardMetrics& metrics = board_.metrics;
    const float width = korvane::resNumber(21, 35);
    directionArrow_ = addAt(board_.layer, Node::create(), positionOf(ShooterPlace::Ready), BoardZ::kBehind);
    directionArrow_->setContentSize({width, width * metrics.dotCount});
    // The middle of the lower edge is the anchor, so the arrow turns about the place of the ready
    // bubble.
    directionArrow_->setAnchorPoint({0.5f, 0});
    directionArrow_->setVisible(false);
    // One spacing beyond the last dot, so that the gaps stay even when a dot wraps round to the
    // start.
    const float top = static_cast<float>(metrics.dotSpacing * metrics.dotCount);
    for (int index = 0; index < metrics.dotCount; ++index) {
        auto* dot = make<LinePointSprite>(metrics, Point{width / 2, static_cast<float>(index * metrics.dotSpacing)});
        dot->setBeginPoint({width / 2, 0});
        dot->setEndPoint({width / 2, top});
        linePointSprites_.push_back(dot);
        directionArrow_->addChild(dot);
    }
    return *directionArrow_;
}

void GuideLine::changeDirectLineSprite(bool show, float angle) {
    arrow().setVisible(show);
    Bubble* ready = board_.shooter.getReadyBubble();
    if (show) {
        prediction_ = rules::checkWhetherPointTouchBubble(board_.view(), angle, isLongLine_);
        if (ready) ready->doDirectParticleAction(angle);
        SpriteFrame* frame = SpriteFrameCache::shared().get(dotFrameFor(ready));
        std::optional<Point> stop;
        // Only the height matters: the dots convert this point back to the screen and compare y,
        // so any x would do.
        if (prediction_.stopHeight) stop = arrow().convertToNodeSpace({0, *prediction_.stopHeight});
        for (LinePointSprite* dot : linePointSprites_) {
            dot->setSpriteFrame(frame);
            dot->setDisablePoint(stop);
            dot->setDirection(angle);
        }
    } else {
        // The empty prediction names no cell, which makes showGuideSprite below take the marker
        // away.
        prediction_ = {};
        if (ready) ready->removeDirectParticleAction();
        for (LinePointSprite* dot : linePointSprites_) dot->resetLinePointSprite();
    }
    showGuideSprite();
}

void GuideLine::update(float dt) {
    // The prediction is not renewed here, so it can grow old while the finger rests.
    if (!isShown()) return;
    for (LinePointSprite* dot : linePointSprites_) dot->update(dt);
}

void GuideLine::showGuideSprite() {
    const int cell = prediction_.guideBubbleIndex;
    // The same cell keeps its marker, so its fading does not start over with each small move of
    // the finger.
    if (guideSprite_ && guideSprite_->getTag() == cell) return;
    hideGuideSprite();
    if (cell == rules::kNoCell) return;

    guideSprite_ =
        addSprite(board_.page.getNode(), "BubbleLayer/bubble_guide.png", board_.page.centreOf(cell), PageZ::kMarker);
    if (!guideSprite_) return;
    guideSprite_->setTag(cell);
    // One full pulse takes 3 seconds, 1.5 down to an opacity of 150 and 1.5 back up.
    guideSprite_->runAction(repeatForever(sequence(fadeTo(1.5f, 150), fadeTo(1.5f, 255))));
}

void GuideLine::hideGuideSprite() {
    discard(guideSprite_);
}
