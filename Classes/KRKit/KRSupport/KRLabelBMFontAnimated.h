#pragma once

#include <functional>

#include "KRKit/KRSupport/KRLabelBMFont.h"
#include "engine/core/Easing.h"

/// A bitmap-font label whose glyphs can be animated one by one, with a set of ready-made entrances and emphases.
/// Glyphs are counted in drawing order, hidden ones from a longer earlier text included.
class KRLabelBMFontAnimated : public KRLabelBMFont {
public:
    /// Each glyph needs an action of its own.
    using ActionMaker = std::function<engine::Action*()>;
    using Callback = std::function<void()>;

    static KRLabelBMFontAnimated* create(std::string_view text, const std::string& fontFile, float width = kNoWrapping,
                                         KRTextAlignment alignment = KRTextAlignment::Left,
                                         engine::Point imageOffset = {});

    void setCharScale(int index, float scale);
    void setCharOpacity(int index, float opacity);
    void setCharRotation(int index, float degrees);
    void setAllCharsScale(float scale);
    void setAllCharsOpacity(float opacity);
    void setAllCharsRotation(float degrees);
    void offsetAllCharsPositionBy(engine::Point offset);
    void stopActionsOnAllSprites();

    void runActionOnSpriteAtIndex(int index, engine::Action* action);
    /// The glyph that starts last calls back when it is done, and with `remove` then removes itself.
    void runActionOnAllSprites(const ActionMaker& action, bool remove = false, Callback callback = {});
    /// The starts are spread over `duration`. These two run nothing on fewer than two glyphs.
    void runActionOnAllSpritesSequentially(const ActionMaker& action, float duration, bool remove = false,
                                           Callback callback = {});
    void runActionOnAllSpritesSequentiallyReverse(const ActionMaker& action, float duration, bool remove = false,
                                                  Callback callback = {});

    void animateInTypewriter(float duration, bool remove = false, Callback callback = {});
    void animateInFlyInFromLeft(float duration);
    void animateInFlyInFromRight(float duration);
    void animateInFlyInFromTop(float duration);
    void animateInFlyInFromBottom(float duration);
    void animateInDropFromTop(float duration);
    void animateInSwell(float duration);
    void animateInRevealFromLeft(float duration);
    void animateInSpin(float duration, int spins);
    void animateInVortex(float duration, int spins) { animateInVortex(false, true, duration, spins); }
    /// Ghosts are three fainter labels that whirl along and then remove themselves.
    void animateInVortex(bool remove, bool ghosts, float duration, int spins);

    void animateSwell(float duration);
    void animateJump(float duration, float height);
    void animateStretchElastic(float moveDuration, float backDuration, float stretch);
    void animateRainbow(float duration);
    void flyPastAndRemove();

private:
    const engine::Vector<engine::Node>& glyphs() const { return letters_->getChildren(); }
    /// Null, with the message logged, when there is no such glyph.
    engine::Node* glyphAt(int index, const char* message) const;
    /// Logs the message when there are fewer.
    bool hasTwoGlyphs(const char* message) const;
    void runInTurn(const engine::Vector<engine::Node>& order, const ActionMaker& action, float duration, bool remove,
                   Callback callback);

    /// The screen in the label's own units.
    engine::Size screenSize() const;
    /// Moves the glyphs by `offset`, and returns what brings one back.
    ActionMaker displace(engine::Point offset, engine::Easing easing);
    void addGhosts(float duration, int spins);
};
