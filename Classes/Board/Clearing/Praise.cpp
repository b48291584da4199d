/*
 * Shows one word of praise at a time, with a dimming veil, fireworks and a sound. An earned level
 * passes through the streak, which returns the level that is really shown, and kLooks supplies
 * everything for it. The held sprite doubles as the busy flag until its own last action clears it.
 */
#include "Board/Clearing/Praise.h"

#include "Board/Board.h"
#include "Board/Visuals/Effects.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace engine::actions;
using rules::PraiseLevel;

namespace {

struct PraiseLook {
    PraiseLevel level;
    const char* fontSpriteName;
    const char* fireworks;
    Sfx sound;
};

constexpr PraiseLook kLooks[] = {
    {PraiseLevel::Cool, "GameLayer/Cool.pvr.ccz", "FontShowEffect1", Sfx::Good},
    {PraiseLevel::Nice, "GameLayer/Nice.pvr.ccz", "FontShowEffect1", Sfx::Good},
    {PraiseLevel::Great, "GameLayer/Great.pvr.ccz", "FontShowEffect2", Sfx::Great},
    {PraiseLevel::Excellent, "GameLayer/Excellent.pvr.ccz", "FontShowEffect3", Sfx::Excellent},
};

/// Null for a level that has no word.
const PraiseLook* lookOf(PraiseLevel level) {
    const PraiseLook* look = std::ranges::find(kLooks, level, &PraiseLook::level);
    return look == std::end(kLooks) ? nullptr : look;
}

const char* getFontSpriteName(PraiseLevel level) {
    const PraiseLook* look = lookOf(level);
    return look ? look->fontSpriteName : nullptr;
}

Point praisePosition() {
    return {winSize().width / 2, korvane::resNumber(1000, 1400)};
}

} // namespace

void Praise::doFontAction(PraiseLevel earned) {
    // Both exits come before the streak is touched, so a level without a word, or one earned while
    // a word is showing, does not count towards it.
    if (!getFontSpriteName(earned) || fontSprite_) return;
    const PraiseLevel level = streak_.raise(earned);

    addAt(board_.layer, ColorLayer::create({0, 0, 0, 20}), {}, BoardZ::kFront)
        ->runAction(sequence(fadeTo(1.5f, 0), removeSelf()));
    showFontSprite(level);
    showFontEffect(level);
}

void Praise::showFontSprite(PraiseLevel level) {
    fontSprite_ = addAt(board_.layer, Sprite::create(getFontSpriteName(level)), praisePosition(), BoardZ::kPraise);
    // Without a sprite the member stays null, so the next praise is not blocked.
    if (!fontSprite_) return;
    fontSprite_->setScale(0);
    // The steps add up to 0.1 + 0.23 + 0.67 + 0.5 = 1.5 seconds, as long as the veil takes to
    // fade. The final call must stay, or no further word could appear.
    fontSprite_->runAction(sequence(scaleTo(0.1f, 0.8f), scaleTo(0.23f, 1), delay(0.67f),
                                    sineOut(spawn(scaleTo(0.5f, 0.5f), fadeTo(0.5f, 0))),
                                    call([this] { removeFontSprite(); })));
}

void Praise::removeFontSprite() {
    discard(fontSprite_);
}

void Praise::showFontEffect(PraiseLevel level) {
    const PraiseLook* look = lookOf(level);
    if (!look) return;
    playClip({"FontEffect", look->fireworks, 2}, board_.layer, praisePosition(), BoardZ::kFlash);
    playEffect(look->sound);
}
