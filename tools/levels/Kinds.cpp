/*
 * Tells whether a level cell displays a given feature by testing the one field that carries it:
 * the kind, the cover in props, the lock or the face. Since these fields are independent, one cell
 * can answer true for several features.
 */
#include "tools/levels/Kinds.h"

bool shows(const LevelCell& cell, Feature feature) {
    const auto kind = static_cast<BubbleColor>(cell.kind);
    // Props are compared as one whole value, not as bit flags, so a cell matches a cover only when
    // props holds exactly that code.
    const auto props = static_cast<BubbleProps>(cell.props);
    switch (feature) {
        case Feature::Bomb:
            return kind == BubbleColor::Bomb;
        case Feature::Stone:
            return kind == BubbleColor::Stone;
        case Feature::LightBomb:
            return kind == BubbleColor::LightBomb;
        case Feature::Hollow:
            return kind == BubbleColor::Hollow;
        case Feature::Fog:
            return props == BubbleProps::Fog;
        case Feature::ThreeMore:
            return kind == BubbleColor::ThreeMoreShots;
        case Feature::Ice:
            return props == BubbleProps::Ice;
        case Feature::Wood:
            return isWood(kind);
        case Feature::RandomColor:
            // Either field is enough here: the kind may be undrawn, or the cover may mark the
            // colour as random.
            return kind == BubbleColor::Undrawn || props == BubbleProps::RandomColor;
        case Feature::Thorn:
            return kind == BubbleColor::Thorn;
        case Feature::Ring:
            return isRing(kind);
        case Feature::Padlock:
            return cell.lock != 0;
        case Feature::Cloud:
            return kind == BubbleColor::Cloud;
        case Feature::Flyer:
            return props == BubbleProps::Fly;
        case Feature::Face:
            return cell.face != 0;
        case Feature::Rocket:
            return isRocket(kind);
        case Feature::Quimbs:
            return kind == BubbleColor::Quimbs;
        case Feature::OneMoreOrFewer:
            return kind == BubbleColor::OneMoreShot || kind == BubbleColor::OneFewerShot;
        case Feature::Copy:
            return kind == BubbleColor::Copy;
        case Feature::LayeredIce:
            return props == BubbleProps::LayeredIce;
        case Feature::Paint:
            return kind == BubbleColor::Paint;
        case Feature::BlackHole:
            return kind == BubbleColor::BlackHole;
        case Feature::Gift:
            return props == BubbleProps::Gift;
        case Feature::DoubleColor:
            return kind == BubbleColor::DoubleColor;
    }
    // Reached only by a value outside the enum. With no default case above, compilers can warn
    // when a new feature has no test.
    return false;
}
