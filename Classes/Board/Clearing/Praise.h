#pragma once

#include "Board/BoardComponent.h"
#include "Board/Rules/Scoring.h"
#include "engine/scene/Node.h"

/// The word of praise that a large drop earns.
class Praise : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    /// Does nothing while a word is still on screen.
    void doFontAction(rules::PraiseLevel earned);

private:
    void showFontSprite(rules::PraiseLevel level);
    void removeFontSprite();
    /// The fireworks behind the word, and its sound.
    void showFontEffect(rules::PraiseLevel level);

    rules::PraiseStreak streak_;
    engine::RefPtr<engine::Node> fontSprite_;
};
