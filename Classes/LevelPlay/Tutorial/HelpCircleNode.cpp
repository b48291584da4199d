/*
 * Approximates the disc by a polygon around the node's own origin, so that placing the node places
 * the centre of the disc.
 */
#include "LevelPlay/Tutorial/HelpCircleNode.h"

#include <cmath>
#include <numbers>

#include "engine/render/PolygonNode.h"

using namespace engine;

HelpCircleNode::HelpCircleNode(float radius) {
    constexpr Color4 kWhite{255, 255, 255, 255};
    std::vector<Point> corners;
    // Stops at 359, as the polygon closes itself.
    for (int degrees = 0; degrees < 360; ++degrees) {
        const auto angle = static_cast<float>(degrees * std::numbers::pi / 180);
        corners.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    PolygonNode* disc = PolygonNode::create();
    disc->addPolygon(corners, kWhite, 1, kWhite);
    addChild(disc);
}
