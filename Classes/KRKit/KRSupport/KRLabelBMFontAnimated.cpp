/*
 * Runs changes and actions on the single glyph sprites of a bitmap-font label. Calls for one glyph
 * pass through glyphAt(), which turns a bad index into a log line and no change. Runs over the
 * whole text end in runInTurn(), which gives each glyph a delay and then an action of its own. The
 * order of the list passed to it decides who starts first, and which glyph, the last one, carries
 * the callback and the removal.
 */
#include "KRKit/KRSupport/KRLabelBMFontAnimated.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace engine::actions;

namespace {

std::uint8_t toOpacity(float value) {
    // The clamp has to come before the cast, because converting a float outside the target's range
    // is undefined. 300 becomes 255, -5 becomes 0, and 127.9 is cut to 127.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

} // namespace

KRLabelBMFontAnimated* KRLabelBMFontAnimated::create(std::string_view text, const std::string& fontFile, float width,
                                                     KRTextAlignment alignment, Point imageOffset) {
    // The base class does the whole setup, as this class adds no fields.
    return engine::create<KRLabelBMFontAnimated>(&KRLabelBMFont::initWithString, text, fontFile, width, alignment,
                                                 imageOffset);
}

Node* KRLabelBMFontAnimated::glyphAt(int index, const char* message) const {
    // std::ssize is signed, so the comparison with an int index mixes no signed and unsigned
    // values.
    if (index >= 0 && index < std::ssize(glyphs())) return glyphs()[index];
    log("%s", message);
    return nullptr;
}

void KRLabelBMFontAnimated::setCharScale(int index, float scale) {
    if (Node* glyph =
            glyphAt(index, "KRLabelBMFontAnimated - Could not set character sprite scale, index out of bounds"))
        glyph->setScale(scale);
}

void KRLabelBMFontAnimated::setCharOpacity(int index, float opacity) {
    if (Node* glyph =
            glyphAt(index, "KRLabelBMFontAnimated - Could not set character sprite opacity, index out of bounds")) {
        glyph->setOpacity(toOpacity(opacity));
    }
}

void KRLabelBMFontAnimated::setCharRotation(int index, float degrees) {
    if (Node* glyph =
            glyphAt(index, "KRLabelBMFontAnimated - Could not set character sprite rotation, index out of bounds"))
        glyph->setRotation(degrees);
}

void KRLabelBMFontAnimated::setAllCharsScale(float scale) {
    for (Node* glyph : glyphs()) glyph->setScale(scale);
}

void KRLabelBMFontAnimated::setAllCharsOpacity(float opacity) {
    for (Node* glyph : glyphs()) glyph->setOpacity(toOpacity(opacity));
}

void KRLabelBMFontAnimated::setAllCharsRotation(float degrees) {
    for (Node* glyph : glyphs()) glyph->setRotation(degrees);
}

void KRLabelBMFontAnimated::offsetAllCharsPositionBy(Point offset) {
    for (Node* glyph : glyphs()) glyph->setPosition(glyph->getPosition() + offset);
}

void KRLabelBMFontAnimated::stopActionsOnAllSprites() {
    for (Node* glyph : glyphs()) glyph->stopAllActions();
}

void KRLabelBMFontAnimated::runActionOnSpriteAtIndex(int index, Action* action) {
    if (Node* glyph = glyphAt(index, "KRLabelBMFontAnimated::runActionOnSpriteAtIndex - index out of bounds"))
        glyph->runAction(action);
}

void KRLabelBMFontAnimated::runActionOnAllSprites(const ActionMaker& action, bool remove, Callback callback) {
    // With a duration of 0 the gap is 0 too, so the glyphs start together.
    runInTurn(glyphs(), action, 0, remove, std::move(callback));
}

void KRLabelBMFontAnimated::runActionOnAllSpritesSequentially(const ActionMaker& action, float duration, bool remove,
                                                              Callback callback) {
    constexpr const char* kTooFew =
        "KRLabelBMFontAnimated - runActionOnAllSpritesSequentially() requires at least 2 children to operate";
    // With too few glyphs the callback is not called either, so a caller must not wait for it.
    if (hasTwoGlyphs(kTooFew)) {
        runInTurn(glyphs(), action, duration, remove, std::move(callback));
    }
}

void KRLabelBMFontAnimated::runActionOnAllSpritesSequentiallyReverse(const ActionMaker& action, float duration,
                                                                     bool remove, Callback callback) {
    constexpr const char* kTooFew =
        "KRLabelBMFontAnimated - runActionOnAllSpritesSequentiallyReverse() requires at least 2 children to operate";
    if (!hasTwoGlyphs(kTooFew)) return;
    // A reversed copy of the list is handed over, which makes the first glyph the last to start
    // and the one that calls back.
    runInTurn({glyphs().rbegin(), glyphs().rend()}, action, duration, remove, std::move(callback));
}

bool KRLabelBMFontAnimated::hasTwoGlyphs(const char* message) const {
    if (glyphs().size() >= 2) return true;
    log("%s", message);
    return false;
}

void KRLabelBMFontAnimated::runInTurn(const Vector<Node>& order, const ActionMaker& action, float duration, bool remove,
                                      Callback callback) {
    // An empty list has to leave here: size() - 1 is unsigned and would wrap around to a huge
    // index below.
    if (order.empty()) return;
    // Five glyphs over 2 seconds give a gap of 0.5, with starts at 0, 0.5, 1, 1.5 and 2. The last
    // action begins when the duration is over, so the whole run takes longer by the length of that
    // action. A single glyph gets no gap, which avoids a division by zero.
    const float gap = order.size() > 1 ? duration / static_cast<float>(order.size() - 1) : 0;
    const auto stepsOf = [&](std::size_t turn) {
        return std::vector<Action*>{delay(gap * static_cast<float>(turn)), action()};
    };
    const std::size_t last = order.size() - 1;
    for (std::size_t turn = 0; turn < last; ++turn) order[turn]->runAction(sequence(stepsOf(turn)));
    // The run ends with the last glyph's steps, so they alone call back and remove.
    std::vector<Action*> steps = stepsOf(last);
    // The callback is queued before the removal, so it runs while the glyph is still in the label.
    if (callback) steps.push_back(call(std::move(callback)));
    if (remove) steps.push_back(removeSelf());
    order[last]->runAction(sequence(steps));
}
