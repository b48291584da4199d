#include "LevelPlay/Tutorial/HelpCircleNode.h"

#include <cmath>

#include "engine/render/PolygonNode.h"

using namespace engine;

HelpCircleNode::HelpCircleNode(float radius) {
    constexpr Color4 kWhite{255, 255, 255, 255};
    std::vector<Point> corners;
    for (int degrees = 0; degrees < 360; ++degrees) {
        const float angle = toRadians(static_cast<float>(degrees));
        corners.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    PolygonNode* disc = PolygonNode::create();
    disc->addPolygon(corners, kWhite, 1, kWhite);
    addChild(disc);
}
