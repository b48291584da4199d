/*
 * Builds a new sprite on each request for a bubble or a cover, so that every caller has a picture
 * of its own to scale, fade or decorate. The frame comes from the editor's own table first and
 * from the board's frames otherwise, and fixed pieces are then hung on it. Rocket parts and lock
 * pieces are applied by separate calls to a sprite that the caller already has.
 */
#include "Editor/Cells/CellArt.h"

#include "Board/Bubble/BubbleFrames.h"
#include "Board/Visuals/AnimationUtil.h"
#include "Dialogs/Common/Widgets.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteAnimation.h"

using namespace engine;
using BubbleFrames::named;

namespace CellArt {
namespace {

constexpr int kFogFrames = 20;
constexpr float kFogFrameSeconds = 0.15f;

/// Where the editor shows another picture than the board.
constexpr std::pair<BubbleColor, const char*> kOwnPictures[] = {
    {BubbleColor::Undrawn, "bubble_ranred"},
    {kLimitFog, "bubble_limitfog"},
    {kDrum, "bubble_drum"},
    {BubbleColor::Cloud, "bubble_cloud"},
    {BubbleColor::OneMoreShot, "bubble_add1bubble"},
    {BubbleColor::OneFewerShot, "bubble_less1bubble"},
    {BubbleColor::DoubleColor, "bubble_red"},
};

// Fog is absent because createFog builds it. For all other props this table decides what counts as
// a cover: without a row, createCover returns null.
constexpr std::pair<BubbleProps, const char*> kCoverPictures[] = {
    {BubbleProps::Ice, "bubble_ice"},
    {BubbleProps::LayeredIce, "ice_3"},
    {BubbleProps::Gift, "bubble_gift"},
    {BubbleProps::Fly, "bubble_flydragon"},
};

void addBubbleSprite(Sprite* image) {
    ui::putCentered(image, named("bubble_3bubble"));
}

void addBombAnimation(Sprite* image) {
    for (const char* piece : {"bubble_bomb_light2", "bubble_bomb_light1", "bubble_bomb_up"}) {
        ui::putCentered(image, named(piece));
    }
}

Sprite* createFog() {
    Sprite* fog = ui::picture(named("bubble_fog"));
    fog->setCascadeOpacityEnabled(true);
    if (auto* billows =
            AnimationUtil::createAnimationWithFameNameAndFrameNum("BubbleLayer/fog_", kFogFrames, kFogFrameSeconds)) {
        ui::putCentered(fog, named("fog_1"), 0, -1)->runAction(actions::repeatForever(actions::animate(billows)));
    }
    return fog;
}

} // namespace

std::string getSpriteFrameWithColor(BubbleColor kind) {
    for (const auto& [ownKind, picture] : kOwnPictures) {
        if (ownKind == kind) return named(picture);
    }
    return BubbleFrames::getSpriteFrameWithColor(kind);
}

Sprite* createImage(BubbleColor kind) {
    Sprite* image = ui::picture(getSpriteFrameWithColor(kind));
    image->setCascadeOpacityEnabled(true);
    if (kind == BubbleColor::ThreeMoreShots) addBubbleSprite(image);
    if (kind == BubbleColor::Bomb) addBombAnimation(image);
    return image;
}

std::array<Sprite*, 2> addRocketSprite(Sprite* image, BubbleColor kind) {
    // The kind has to be a rocket, and the rocket codes have to follow each other in steps of 60
    // degrees: Rocket120 is two after Rocket0, so its centre turns by 120. The arrow piece is not
    // turned.
    const int heading = toInt(kind) - toInt(BubbleColor::Rocket0);
    Sprite* centre = ui::putCentered(image, named("bubble_rocket_center"));
    centre->setRotation(60.0f * heading);
    return {centre, ui::putCentered(image, named("bubble_rocket_up"))};
}

Sprite* createCover(BubbleProps cover) {
    if (cover == BubbleProps::Fog) return createFog();
    for (const auto& [props, picture] : kCoverPictures) {
        if (props == cover) return ui::picture(named(picture));
    }
    return nullptr;
}

// Both flips are set on every call, so a sprite that is used again, as on the palette's lock
// buttons, does not keep those of its last piece. The angle is only returned; the caller has to
// apply it.
float showLockPiece(Sprite& sprite, int code) {
    const BubbleFrames::LockPiece piece = BubbleFrames::getLockPiece(code);
    sprite.setSpriteFrameName(piece.frame.empty() ? named("lockcenter_1") : piece.frame);
    sprite.setFlipX(piece.flipX);
    sprite.setFlipY(piece.flipY);
    return piece.rotation;
}

} // namespace CellArt
