#pragma once

#include <string>

#include "Foundation/GameCodes.h"
#include "engine/scene/Node.h"

/// What the play-on offer says: that the shots or seconds have run out, or how little is missing.
struct PlayOnMessage {
    GameMode mode = GameMode::Bubble;
    bool hard = false;
    bool soClose = false;
    /// The bubbles or dragons that are left, when it was close.
    int count = 0;

    std::string getTitleSpriteName() const;
    /// The sentence, anchored at its middle. The count stands in it in big digits of the sheet "OutOfBubbleLayer".
    engine::Node* initOutOfBubbleContent() const;
    /// The count in big digits, to stand in the sentence.
    engine::Node* initSoCloseCount() const;

    /// The two sentences as pictures.
    std::string getNormalContentSpriteName() const;
    std::string getSoCloseContetnSpriteName() const;
};
