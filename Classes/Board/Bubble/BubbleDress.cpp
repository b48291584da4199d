// What a bubble wears for its kind and its props. The pictures themselves are each family's.

#include "Board/Bubble/Bubble.h"
#include "Board/Specials/Animals.h"
#include "Board/Specials/BlackHoles.h"
#include "Board/Specials/Bombs.h"
#include "Board/Specials/Boosters.h"
#include "Board/Specials/Clouds.h"
#include "Board/Specials/FlyDragon.h"
#include "Board/Specials/Ice.h"
#include "Board/Specials/LightBombs.h"
#include "Board/Specials/Paint.h"
#include "Board/Specials/Quimbs.h"
#include "Board/Specials/Rockets.h"
#include "Board/Specials/ShotCountBubbles.h"

void Bubble::createBubbleArmature() {
    // A special kind that needs more than its picture gets a row here. The four rockets share one
    // function, which is handed the bubble itself and so can read the kind from it.
    static constexpr struct {
        BubbleColor kind;
        void (*dress)(Bubble&);
    } kDresses[] = {
        {BubbleColor::Animal, Animals::createDragonArmature},
        {BubbleColor::LightBomb, LightBombs::createLightArmature},
        {BubbleColor::Bomb, Bombs::addBombSprites},
        {BubbleColor::ThreeMoreShots, ShotCountBubbles::addAdd3Sprites},
        {BubbleColor::Cloud, Clouds::createCloudArmature},
        {BubbleColor::Rocket0, Rockets::addRocketSprite},
        {BubbleColor::Rocket60, Rockets::addRocketSprite},
        {BubbleColor::Rocket120, Rockets::addRocketSprite},
        {BubbleColor::Rocket180, Rockets::addRocketSprite},
        {BubbleColor::Quimbs, Quimbs::createQuimbsArmature},
        {BubbleColor::OneMoreShot, ShotCountBubbles::addAddLessBubble},
        {BubbleColor::OneFewerShot, ShotCountBubbles::addAddLessBubble},
        {BubbleColor::Paint, Paint::createPaintArmature},
        {BubbleColor::BlackHole, BlackHoles::createBlackHoleArmature},
    };
    // The first matching row ends the search, so at most one function dresses the bubble. A kind
    // without a row, such as Gift, keeps just its picture.
    for (const auto& [kind, dress] : kDresses) {
        if (is(kind)) return dress(*this);
    }
}

void Bubble::dealWithProps(BubbleProps props) {
    // Stored before any look is built: the functions below receive only the bubble, and
    // getBoostIDWithProps in the default case reads this field.
    bubbleProps = props;
    setScale(1);
    switch (props) {
        case BubbleProps::None:
            detach(Attachment::PropsOverlay);
            // Stopped before the opacity is set, or a fade still running could change it again.
            // This also ends any other action on the bubble, such as a move.
            stopAllActions();
            setOpacity(255);
            setSpriteFrame(getSpriteFrameSpriteWithColor());
            propsFrom = PropsFrom::Plain;
            // Comes last, so that stopAllActions above can't end what the glow starts.
            if (bubbleState == BubbleState::Ready) doReadyLightAction();
            return;
        case BubbleProps::Fog:
            return addFogSprite();
        case BubbleProps::Ice:
            return addIceSprite();
        case BubbleProps::LayeredIce:
            return Ice::createLimitIceArmature(*this);
        case BubbleProps::Fly:
            return FlyDragon::addFlyMark(*this);
        default:
            // Props that have no case above and no boost are just stored.
            if (getBoostIDWithProps() != BoostType::None) Boosters::addBoosterLook(*this);
    }
}
