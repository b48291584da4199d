#include "Board/Clearing/Praise.h"

#include "Board/Board.h"
#include "Board/Visuals/Effects.h"
#include "engine/render/ColorLayer.h"

using namespace engine;
using namespace engine::actions;
using rules::PraiseLevel;

namespace {

struct PraiseLook {
    PraiseLevel level;
    const char* picture;
    const char* fireworks;
    Sfx sound;
};

constexpr PraiseLook kLooks[] = {
    {PraiseLevel::Cool, "GameLayer/Cool.pvr.ccz", "FontShowEffect1", Sfx::Good},
    {PraiseLevel::Nice, "GameLayer/Nice.pvr.ccz", "FontShowEffect1", Sfx::Good},
    {PraiseLevel::Great, "GameLayer/Great.pvr.ccz", "FontShowEffect2", Sfx::Great},
    {PraiseLevel::Excellent, "GameLayer/Excellent.pvr.ccz", "FontShowEffect3", Sfx::Excellent},
};

} // namespace

void Praise::doFontAction(PraiseLevel earned) {
    if (earned == PraiseLevel::None || isShowing_) return;
    const PraiseLook& look = *std::ranges::find(kLooks, streak_.raise(earned), &PraiseLook::level);
    const Point position{board_.metrics.windowWidth / 2, korvane::resNumber(1000, 1400)};

    addAt(board_.layer, ColorLayer::create({0, 0, 0, 20}), {}, BoardZ::kFront)
        ->runAction(sequence(fadeTo(1.5f, 0), removeSelf()));
    if (Sprite* word = addAt(board_.layer, Sprite::create(look.picture), position, BoardZ::kPraise)) {
        isShowing_ = true;
        word->setScale(0);
        word->runAction(sequence(scaleTo(0.1f, 0.8f), scaleTo(0.23f, 1), delay(0.67f),
                                 sineOut(spawn(scaleTo(0.5f, 0.5f), fadeTo(0.5f, 0))),
                                 call([this] { isShowing_ = false; }), removeSelf()));
    }
    playClip({"FontEffect", look.fireworks, 2}, board_.layer, position, BoardZ::kFlash);
    playEffect(look.sound);
}
