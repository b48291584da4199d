/*
 * Keeps the letter sprites under one child node and finds them by tag, so a new text gives
 * existing sprites other frames and creates only those it lacks.
 */
#include "KRKit/KRSupport/KRLetterLabel.h"

#include "engine/render/Sprite.h"

using namespace engine;

namespace korvane {

KRLetterLabel::KRLetterLabel() : letters_(Node::create()) {
    Node::setAnchorPoint(kAnchorCenter);
    addChild(letters_);
    // Both nodes need cascading, because the label's tint and opacity reach the sprites through
    // the node between them.
    for (Node* node : {static_cast<Node*>(this), letters_.get()}) {
        node->setCascadeOpacityEnabled(true);
        node->setCascadeColorEnabled(true);
    }
}

void KRLetterLabel::hideLetters() {
    for (Node* letter : letters_->getChildren()) letter->setVisible(false);
}

Sprite* KRLetterLabel::showLetter(std::size_t index, SpriteFrame* frame) {
    const int tag = static_cast<int>(index);
    auto* letter = letters_->getChildByTag<Sprite>(tag);
    if (!letter) {
        letter = Sprite::create();
        letters_->addChild(letter, tag, tag);
    }
    letter->setSpriteFrame(frame);
    letter->setVisible(true);
    return letter;
}

} // namespace korvane
