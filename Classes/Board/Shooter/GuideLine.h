#pragma once

#include "Board/BoardComponent.h"
#include "Board/Rules/Prediction.h"
#include "engine/scene/Node.h"

class LinePointSprite;

/// The dots that run along the aim, and the marker on the cell where the shot will land.
/// Angles are degrees from straight up, clockwise.
class GuideLine : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    /// Showing makes a new prediction, and hiding drops it.
    void changeDirectLineSprite(bool show, float angle);
    void hide() { changeDirectLineSprite(false, 0); }
    bool isShown() const { return directionArrow_ && directionArrow_->isVisible(); }
    const rules::Prediction& getPrediction() const { return prediction_; }
    void update(float dt);

    float getDirectRotation() const { return directionArrow_ ? directionArrow_->getRotation() : 0; }
    void setDirectRotation(float angle) { arrow().setRotation(angle); }
    engine::Point getPointWithBubbleLayer(engine::Point point) { return arrow().convertToWorldSpace(point); }

    bool getIsLongLine() const { return isLongLine_; }
    void setIsLongLine(bool isLong) { isLongLine_ = isLong; }

private:
    /// Made on first use.
    engine::Node& arrow();
    /// Marks the predicted cell, if there is one.
    void showGuideSprite();
    void hideGuideSprite();

    engine::RefPtr<engine::Node> directionArrow_;
    engine::Vector<LinePointSprite> linePointSprites_;
    engine::RefPtr<engine::Node> guideSprite_;
    rules::Prediction prediction_;
    bool isLongLine_ = false;
};
