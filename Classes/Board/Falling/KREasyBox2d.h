#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"

class b2Body;
class b2World;
class BodySprite;
struct BubbleModel;

/// Builds the world that bubbles fall through, and its bodies. Positions are design points.
class KREasyBox2d {
public:
    static constexpr float kPointsPerUnit = 32;

    static std::unique_ptr<b2World> createWorld();
    /// The side walls.
    static b2Body* createWrapWall(b2World& world);
    /// Adds a ceiling to them.
    static void createWarpTopWall(b2Body& walls);
    /// The six pegs: the rims of the barrels.
    static void createWorldEdge(b2World& world);

    // Each of these is null when its picture is missing.

    /// A dropped bubble, tossed at random. With `isDownward` it does not jump up first.
    static BodySprite* createDynamicCircle(b2World& world, const BubbleModel& bubble, engine::Point position,
                                           bool isDownward);
    /// A spare shot, on its way up.
    static BodySprite* createDynamicEndCircle(b2World& world, const BubbleModel& bubble, engine::Point position);
    /// A furball; without a name it shows nothing.
    static BodySprite* createStaticCircle(b2World& world, engine::Point position, const std::string& frameName = {});
};
