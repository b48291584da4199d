/*
 * Builds the Box2D world the bubbles fall through: gravity, side walls, ceiling, pegs, and the
 * circles for bubbles, spare shots and furballs. Screen positions arrive in points and are divided
 * into units on the way in, while the peg table is in units already. The circle makers share one
 * order: sprite, body, fixture, because the body stores the sprite's address and the fixture is
 * attached to the body. The side walls must exist before the ceiling, which is added to the same
 * body.
 */
#include "Board/Falling/KREasyBox2d.h"

#include <box2d/box2d.h>

#include "Board/BoardLayout.h"
#include "Board/Bubble/BubbleFrames.h"
#include "Board/Falling/BodySprite.h"
#include "KRKit/Resolution/ResValue.h"
#include "KRKit/Services/KRGameCommon.h"
#include "KRKit/Util/KRRandomHelper.h"
#include "engine/core/Random.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace korvane;

namespace {

constexpr float kBubbleDensity = 40;
constexpr float kFurballDensity = 20;
/// Units per second. Under this gravity one step gives back what a slower bounce loses, so that a bubble right on top
/// of a furball would hop for ever.
constexpr float kSlowestBounce = 3;
/// Bodies of one negative group pass through each other.
constexpr int kBubbleGroup = -1;
// Bubbles and furballs carry different groups, so Box2D falls back to the default category and
// mask, under which they collide.
constexpr int kFurballGroup = 1;

/// In units, for a phone and a tablet. One top corner is lower, so that nothing comes to rest on a peg.
constexpr struct {
    Point phonePosition, tabletPosition;
    Size phoneSize, tabletSize;
    float leftDrop, rightDrop;
} kPegs[] = {
    {{0, 3.125}, {4.125, 4.84375}, {0.5625, 2}, {1.375, 2.8125}, 0, 0.15f},
    {{4.46875, 3.125}, {12, 4.90625}, {0.875, 1.6875}, {1.5625, 2.5}, 0.2f, 0},
    {{9.03125, 3.125}, {19.625, 4.90625}, {1.25, 1.5625}, {1.6875, 2.0625}, 0.2f, 0},
    {{13.65625, 3.125}, {26.78125, 4.90625}, {1.15625, 1.5625}, {1.875, 2.03125}, 0, 0.2f},
    {{18.625, 3.125}, {34.375, 4.90625}, {0.9375, 1.6875}, {1.5625, 2.625}, 0, 0.2f},
    {{23.65625, 3.125}, {42.5625, 4.90625}, {0.5, 2}, {1.4375, 2.65625}, 0.15f, 0},
};

b2Vec2 toUnits(Point points) {
    return {points.x / KREasyBox2d::kPointsPerUnit, points.y / KREasyBox2d::kPointsPerUnit};
}

// Takes points, not units. The density is zero because the walls are static and need no mass.
void addEdge(b2Body& body, Point from, Point to) {
    b2EdgeShape edge;
    edge.SetTwoSided(toUnits(from), toUnits(to));
    body.CreateFixture(&edge, 0);
}

float restitution() {
    // Read once and kept, so a change of channel while the game runs has no effect. With 0.8, a
    // hit at 10 units per second comes back at 8.
    static const float value = KRGameCommon::getCurrentChannel() == 1 ? 0.75f : 0.8f;
    return value;
}

// An empty name is allowed and gives a sprite without a picture. A name that cannot be set gives
// null, which the circle makers pass on before any body exists.
BodySprite* createSprite(const std::string& frameName) {
    auto* sprite = make<BodySprite>();
    return frameName.empty() || sprite->setSpriteFrameName(frameName) ? sprite : nullptr;
}

void addBodyForSprite(b2World& world, BodySprite& sprite, b2BodyType type, Point position, b2Vec2 velocity) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = toUnits(position);
    definition.linearVelocity = velocity;
    // Bodies do not spin, so the pictures on them stay upright.
    definition.fixedRotation = true;
    // A plain address that keeps nothing alive: the body has to be destroyed before its sprite
    // goes.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&sprite);
    sprite.setBody(world.CreateBody(&definition), KREasyBox2d::kPointsPerUnit);
}

// The radius is in points. The sprite must already have its body.
void addCircleFixture(BodySprite& sprite, float radius, float density, int group) {
    b2CircleShape circle;
    circle.m_radius = radius / KREasyBox2d::kPointsPerUnit;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = density;
    fixture.friction = 0;
    // Box2D uses the larger restitution of two touching fixtures, so bubbles also bounce off walls
    // and pegs, which have none of their own.
    fixture.restitution = restitution();
    // Box2D uses the lower threshold of the two fixtures, so bubble and furball both need this
    // value for it to hold between them.
    fixture.restitutionThreshold = kSlowestBounce;
    fixture.filter.groupIndex = static_cast<int16>(group);
    sprite.getBody()->CreateFixture(&fixture);
}

/// A falling bubble's: a little smaller than its picture.
void addFixtureForSprite(BodySprite& sprite) {
    // A picture 100 points wide gets a radius of 45 instead of 50.
    addCircleFixture(sprite, 0.45f * sprite.getContentSize().width, kBubbleDensity, kBubbleGroup);
}

/// A furball's.
void addStaticFixtureForSprite(BodySprite& sprite) {
    // The size does not come from the picture, so a furball touches bubbles at the same distance
    // whichever frame it shows.
    addCircleFixture(sprite, resNumber(40, 100) / 2, kFurballDensity, kFurballGroup);
}

/// A spare shot is thrown up and to one side.
void addEndBodyForSprite(b2World& world, BodySprite& sprite, Point position) {
    // Each call draws anew, so the sideways and upward speeds vary independently. A draw of 0.5
    // gives 2.5, and thus 7.5 units per second to one side.
    const auto spread = [] { return static_cast<float>(5 * Random::shared().nextDouble()); };
    const float side = KRRandomHelper::randomBool() ? 1 : -1;
    addBodyForSprite(world, sprite, b2_dynamicBody, position, {side * (5 + spread()), resInt(55, 100) + spread()});
}

/// From `low` up to, but not including, `high`.
struct SpeedRange {
    int low;
    int high;
};

float randomSpeed(SpeedRange phone, SpeedRange tablet) {
    const auto [low, high] = isTabletScreen() ? tablet : phone;
    const auto speed = static_cast<float>(KRRandomHelper::randomIntBetween(low, high));
    // The range already fits the screen, so both arguments are the same number.
    return resNumber(speed, speed);
}

// Negative vertical speeds point down. An ordinary bubble on a phone draws from -22 to 9, mostly
// downward, and from -15 to -1 if it must go down. Animals get the gentle range both ways and
// ignore isDownward. Truncation cuts the vertical speed towards zero, so -7.6 becomes -7.
b2Vec2 randomToss(const BubbleModel& bubble, bool isDownward) {
    constexpr SpeedRange kGentle{-10, 10};
    constexpr SpeedRange kDown{-15, 0};
    if (bubble.is(BubbleColor::Animal, BubbleColor::FreedAnimal)) {
        return {randomSpeed(kGentle, kGentle), std::trunc(randomSpeed(kGentle, kGentle))};
    }
    return {randomSpeed({-12, 12}, {-20, 20}),
            std::trunc(isDownward ? randomSpeed(kDown, kDown) : randomSpeed({-22, 10}, {-30, 15}))};
}

} // namespace

std::unique_ptr<b2World> KREasyBox2d::createWorld() {
    return std::make_unique<b2World>(b2Vec2(0, phoneOrTablet(-40, -60)));
}

// Two vertical edges and no floor, so bodies leave through the bottom, where their height decides
// when they score. The world owns the returned body, which is handed out so that the ceiling can
// be added to it.
b2Body* KREasyBox2d::createWrapWall(b2World& world) {
    const b2BodyDef definition;
    b2Body* walls = world.CreateBody(&definition);
    for (const float x : {resNumber(0, 134), resNumber(768, 1402)}) addEdge(*walls, {x, winSize().height}, {x, 0});
    return walls;
}

void KREasyBox2d::createWarpTopWall(b2Body& walls) {
    // The gap below the top of the screen is given in units and turned into points here, because
    // addEdge() converts back.
    const float y = winSize().height - resNumber(2.875f, 5.84375f) * kPointsPerUnit;
    addEdge(walls, {0, y}, {winSize().width, y});
}

void KREasyBox2d::createWorldEdge(b2World& world) {
    for (const auto& peg : kPegs) {
        const Point position = resPoint(peg.phonePosition, peg.tabletPosition);
        // The drops lower one top corner each. With the phone figures as they stand, the first peg
        // is 2 high on its left and 2 - 0.15 = 1.85 on its right, so a bubble slides off to the
        // right.
        const auto [width, height] = resSize(peg.phoneSize, peg.tabletSize);
        b2BodyDef definition;
        // No toUnits() here: a second division would shrink the layout towards the corner.
        definition.position = {position.x, position.y};
        // A loop is solid only from the outside, which takes this counter-clockwise order.
        const b2Vec2 corners[] = {{0, 0}, {width, 0}, {width, height - peg.rightDrop}, {0, height - peg.leftDrop}};
        b2ChainShape loop;
        loop.CreateLoop(corners, std::size(corners));
        // Box2D copies the shape into the fixture, so the local loop may go out of scope.
        world.CreateBody(&definition)->CreateFixture(&loop, 0);
    }
}

BodySprite* KREasyBox2d::createDynamicCircle(b2World& world, const BubbleModel& bubble, Point position,
                                             bool isDownward) {
    BodySprite* sprite = createSprite(bubble.has(BubbleProps::RandomColor)
                                          ? BubbleFrames::getSpriteFrameWithBubbleColor(bubble.bubbleColor)
                                          : BubbleFrames::getPhysicsFrameSpriteWithColor(bubble.bubbleColor));
    if (!sprite) return nullptr;
    addBodyForSprite(world, *sprite, b2_dynamicBody, position, randomToss(bubble, isDownward));
    addFixtureForSprite(*sprite);
    // Only the picture shrinks. The fixture was made from the content size above and keeps its
    // full radius.
    if (bubble.is(BubbleColor::Thorn)) sprite->setScale(0.9253731f);
    return sprite;
}

BodySprite* KREasyBox2d::createDynamicEndCircle(b2World& world, const BubbleModel& bubble, Point position) {
    BodySprite* sprite = createSprite(BubbleFrames::getSpriteFrameWithColor(bubble.bubbleColor));
    if (!sprite) return nullptr;
    addEndBodyForSprite(world, *sprite, position);
    addFixtureForSprite(*sprite);
    return sprite;
}

BodySprite* KREasyBox2d::createStaticCircle(b2World& world, Point position, const std::string& frameName) {
    BodySprite* sprite = createSprite(frameName);
    if (!sprite) return nullptr;
    // A static body is moved neither by gravity nor by hits, so bubbles bounce off a furball
    // without pushing it away.
    addBodyForSprite(world, *sprite, b2_staticBody, position, {0, 0});
    addStaticFixtureForSprite(*sprite);
    return sprite;
}
