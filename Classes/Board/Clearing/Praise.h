#pragma once

#include "Board/BoardComponent.h"
#include "Board/Rules/Scoring.h"

/// The word of praise that a large drop earns.
class Praise : public BoardComponent {
public:
    using BoardComponent::BoardComponent;

    /// Does nothing while a word is still on screen.
    void doFontAction(rules::PraiseLevel earned);

private:
    rules::PraiseStreak streak_;
    bool isShowing_ = false;
};
