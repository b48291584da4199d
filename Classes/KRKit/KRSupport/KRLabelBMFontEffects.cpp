/*
 * Builds the ready-made effects from small actions on the glyphs. An entrance first puts the
 * glyphs into a starting state, at once and without an action, and then runs what brings them
 * back, either in turn through the sequential runners or together in a loop of its own. The way
 * back is measured from where the glyphs stand at the call, so an effect that starts while another
 * is still moving them takes those passing places as home.
 */
#include <algorithm>
#include <numbers>

#include "KRKit/KRSupport/KRLabelBMFontAnimated.h"
#include "KRKit/Util/KRRandomHelper.h"
#include "engine/actions/Actions.h"
#include "engine/scene/View.h"

// The ready-made effects of KRLabelBMFontAnimated.

using namespace engine;
using namespace engine::actions;

namespace {

/// Whole clockwise turns about a point that lies `radius` to the glyph's left; to its right when that is negative.
Action* orbit(float radius, int turns, float duration) {
    // One entry is a quarter turn: `move` is the chord to the next quarter point, and `bend`
    // points outward from its middle. From the right of the centre the glyph goes to the bottom,
    // the left, the top and back. A negative radius flips the signs, so it starts at the left and
    // still goes clockwise.
    static constexpr struct {
        Point move, bend;
    } kQuarters[] = {{{-1, -1}, {1, -1}}, {{-1, 1}, {-1, -1}}, {{1, 1}, {-1, 1}}, {{1, -1}, {1, 1}}};
    // `turns` must be above 0, or this divides by zero; the caller checks it.
    const float quarterTime = duration / static_cast<float>(4 * turns);
    // For a radius of 100 this is about 29.3. Halfway through the first quarter the glyph is then
    // near (79, -79) from the centre, instead of at (50, -50) on the chord.
    const float bulge = radius - radius / std::numbers::sqrt2_v<float>;

    std::vector<Action*> quarters;
    for (int turn = 0; turn < turns; ++turn) {
        for (const auto& [move, bend] : kQuarters) {
            quarters.push_back(
                spawn(moveBy(quarterTime, move * radius), sequence(sineOut(moveBy(quarterTime / 2, bend * bulge)),
                                                                   sineIn(moveBy(quarterTime / 2, bend * -bulge)))));
        }
    }
    // The easing covers the whole run, so the glyph slows down towards the last turn and not in
    // every one.
    return sineOut(sequence(quarters));
}

/// Puts the glyph at another x, and returns its way home.
Action* returnFrom(float x, Node& glyph, float duration) {
    // Home must be read before the glyph is shifted, since it is the target of the move. Only x
    // changes, so a glyph stays on its own line.
    const Point home = glyph.getPosition();
    glyph.setPositionX(x);
    return ease(Easing::ExponentialOut, moveTo(duration, home));
}

} // namespace

Size KRLabelBMFontAnimated::screenSize() const {
    // Glyphs move in the label's space: at scale 2, a screen 960 wide is crossed in 480 units. A
    // scale of 0 cannot be divided by and takes the size as it is.
    return getScale() != 0 ? winSize() / getScale() : winSize();
}

KRLabelBMFontAnimated::ActionMaker KRLabelBMFontAnimated::displace(Point offset, Easing easing) {
    offsetAllCharsPositionBy(offset);
    // Each glyph flies for 1 second; the duration that callers pass on only spreads the starts.
    // The values are captured by copy, because the maker is used after this method has returned.
    return [=] { return ease(easing, moveBy(1, -offset)); };
}

void KRLabelBMFontAnimated::animateInTypewriter(float duration, bool remove, Callback callback) {
    setAllCharsScale(0);
    // Scaling in 0 seconds makes each glyph pop up at its turn.
    runActionOnAllSpritesSequentially([] { return scaleTo(0, 1); }, duration, remove, std::move(callback));
}

void KRLabelBMFontAnimated::animateInFlyInFromLeft(float duration) {
    runActionOnAllSpritesSequentially(displace({-screenSize().width, 0}, Easing::ExponentialOut), duration);
}

void KRLabelBMFontAnimated::animateInFlyInFromRight(float duration) {
    // The last glyph starts first, mirroring the flight from the left.
    runActionOnAllSpritesSequentiallyReverse(displace({screenSize().width, 0}, Easing::ExponentialOut), duration);
}

void KRLabelBMFontAnimated::animateInFlyInFromTop(float duration) {
    runActionOnAllSpritesSequentially(displace({0, screenSize().height}, Easing::ExponentialOut), duration);
}

void KRLabelBMFontAnimated::animateInFlyInFromBottom(float duration) {
    runActionOnAllSpritesSequentially(displace({0, -screenSize().height}, Easing::ExponentialOut), duration);
}

void KRLabelBMFontAnimated::animateInDropFromTop(float duration) {
    runActionOnAllSpritesSequentially(displace({0, screenSize().height}, Easing::BounceOut), duration);
}

void KRLabelBMFontAnimated::animateInSwell(float duration) {
    setAllCharsScale(0);
    // The swell ends at scale 1, so it also brings the glyphs up from 0.
    animateSwell(duration);
}

void KRLabelBMFontAnimated::animateSwell(float duration) {
    runActionOnAllSpritesSequentially([] { return sequence(scaleTo(0.2f, 1.5f), scaleTo(0.2f, 1)); }, duration);
}

void KRLabelBMFontAnimated::animateJump(float duration, float height) {
    // Calling runInTurn() directly skips the check for two glyphs, so a single one jumps too.
    runInTurn(glyphs(), [height] { return jumpBy(0.5f, {}, height, 1); }, duration, false, {});
}

void KRLabelBMFontAnimated::animateStretchElastic(float moveDuration, float backDuration, float stretch) {
    for (Node* glyph : glyphs()) {
        const Point home = glyph->getPosition();
        // With a width of 200 and a stretch of 2, a glyph at 150 goes to 200, one at 20 to -60,
        // and one at 100 stays.
        const Point stretched{(home.x - getContentSize().width * 0.25f) * stretch, home.y};
        glyph->runAction(
            sequence(moveTo(moveDuration, stretched), ease(Easing::ElasticOut, moveTo(backDuration, home))));
    }
}

void KRLabelBMFontAnimated::animateInRevealFromLeft(float duration) {
    if (glyphs().empty()) return;
    setAllCharsOpacity(0);
    Node* first = glyphs().front();
    for (Node* glyph : glyphs()) {
        if (glyph == first) continue;
        glyph->runAction(
            spawn(returnFrom(first->getPositionX(), *glyph, duration), ease(Easing::ExponentialOut, fadeIn(duration))));
    }
    first->setOpacity(255);
    // The other glyphs start at the first one's x, so it is raised to cover them as they slide
    // out.
    first->setZOrder(first->getZOrder() + 10);
    first->runAction(delay(duration));
}

void KRLabelBMFontAnimated::animateInSpin(float duration, int spins) {
    const float degrees = 360 * static_cast<float>(spins);
    setAllCharsOpacity(0);
    for (Node* glyph : glyphs()) {
        glyph->runAction(spawn(returnFrom(getContentCenter().x, *glyph, duration),
                               sineOut(rotateBy(duration, -degrees)), fadeIn(duration)));
    }
    // The label turns one way and its glyphs the other, with equal angle, time and easing, so the
    // letters stay upright while they circle. Two spins are 720 degrees against -720.
    runAction(sineOut(rotateBy(duration, degrees)));
}

void KRLabelBMFontAnimated::animateRainbow(float duration) {
    static constexpr Color3 kTints[] = {{255, 0, 0}, {255, 153, 51}, {255, 255, 0},  {0, 255, 0},
                                        {0, 0, 255}, {102, 0, 204},  {255, 51, 255}, kWhite};
    const auto rainbow = [] {
        std::vector<Action*> steps;
        // Eight tints of 0.2 seconds take 1.6 seconds for a glyph, which ends white whatever its
        // tint was before.
        for (const Color3 tint : kTints) steps.push_back(tintTo(0.2f, tint));
        return sequence(steps);
    };
    runActionOnAllSpritesSequentially(rainbow, duration);
}

void KRLabelBMFontAnimated::flyPastAndRemove() {
    const float width = screenSize().width;
    const float drift = width * 0.05f;
    // For a width of 1000 a glyph starts at -1000 from home, dashes 975 to -25, drifts 50 to 25,
    // and dashes 975 to 1000. The slow part is thus centred on home.
    const auto dash = [=] { return ease(Easing::ExponentialInOut, moveBy(0.5f, {width - drift / 2, 0})); };
    const auto flyPast = [=] {
        auto* linger = spawn(moveBy(0.9f, {drift, 0}), sequence(scaleTo(0.45f, 1.5f), scaleTo(0.45f, 1)));
        return sequence(dash(), linger, dash());
    };
    offsetAllCharsPositionBy({-width, 0});
    runActionOnAllSpritesSequentiallyReverse(flyPast, 0.7f, true);
}

void KRLabelBMFontAnimated::animateInVortex(bool remove, bool ghosts, float duration, int spins) {
    // Saved before it is set to 0, as it is the value to fade back to.
    const std::uint8_t opacity = getOpacity();
    setOpacity(0);
    runAction(fadeTo(duration * 0.25f, opacity));
    if (ghosts) addGhosts(duration, spins);

    for (std::size_t index = 0; index < glyphs().size(); ++index) {
        // With 3 spins, glyphs 0 to 5 make 2, 3, 2, 4, 2 and 3 turns. With 1 spin the even ones
        // get 0 and stay where they are.
        const int turns = index % 2 == 0 ? spins - 1 : index % 3 == 0 ? spins + 1 : spins;
        const float seconds = duration + korvane::KRRandomHelper::randomFloatBetween(0, 10) / 10;
        Node* glyph = glyphs()[index];
        if (turns > 0) glyph->runAction(orbit(glyph->getPositionX() - getContentCenter().x, turns, seconds));
    }
    // For a duration of 2 the label goes after 6 seconds, while its slowest orbit ends at about 3.
    if (remove) runAction(sequence(delay(duration * 3), removeSelf()));
}

void KRLabelBMFontAnimated::addGhosts(float duration, int spins) {
    // Ghosts are added beside this label, so without a parent there is no place for them.
    if (!getParent()) return;
    for (const std::uint8_t opacity : {100, 50, 33}) {
        auto* ghost = create(getString(), getFntFile(), 2 * getContentSize().width, KRTextAlignment::Center);
        if (!ghost) return;
        // Must come before animateInVortex(), which takes the current opacity as the one to fade
        // in to.
        ghost->setOpacity(opacity);
        ghost->setPosition(getPosition());
        getParent()->addChild(ghost);
        // Passing false for `ghosts` keeps a ghost from making ghosts of its own.
        ghost->animateInVortex(true, false, duration, spins);
    }
}
