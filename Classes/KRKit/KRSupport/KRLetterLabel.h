#pragma once

#include <cstddef>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
class SpriteFrame;
} // namespace engine

namespace korvane {

/// What the kit's labels share: a text shown as one sprite for each character. The sprites are tagged with their place
/// in the text and reused; those that a shorter text does not need are hidden. Tint and opacity reach all of them.
class KRLetterLabel : public engine::Node {
public:
    const std::string& getString() const { return text_; }
    /// The parent of the letters.
    engine::Node* getLettersNode() const { return letters_; }

    engine::NodeSummary summary() const override { return {{}, text_}; }

protected:
    KRLetterLabel();

    void hideLetters();
    engine::Sprite* showLetter(std::size_t index, engine::SpriteFrame* frame);

    std::string text_;
    engine::RefPtr<engine::Node> letters_;
};

} // namespace korvane
