#include "KRKit/KRSupport/KRTableLayerCell.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace korvane {
namespace {

constexpr int kBackgroundZ = -100;
constexpr float kFadeSeconds = 0.5f;

} // namespace

KRTableLayerCell* KRTableLayerCell::create(std::string reuseIdentifier) {
    return engine::create<KRTableLayerCell>(&KRTableLayerCell::init, std::move(reuseIdentifier));
}

bool KRTableLayerCell::init(std::string reuseIdentifier) {
    reuseIdentifier_ = std::move(reuseIdentifier);
    return true;
}

void KRTableLayerCell::setSelected(bool selected, bool animated) {
    selected_ = selected;
    if (!selectedBackground_) return;
    selectedBackground_->stopAllActions();
    if (!animated)
        selectedBackground_->setOpacity(selected ? 255 : 0);
    else
        selectedBackground_->runAction(selected ? actions::fadeIn(kFadeSeconds) : actions::fadeOut(kFadeSeconds));
}

void KRTableLayerCell::setSelectedBGNode(Node* background) {
    if (background == selectedBackground_) return;
    if (selectedBackground_) selectedBackground_->removeFromParent();
    selectedBackground_ = background;
    if (!background) return;
    background->setAnchorPoint({0, 0});
    background->setPosition({0, 0});
    background->setOpacity(selected_ ? 255 : 0);
    addChild(background, kBackgroundZ);
}

void KRTableLayerCell::setContentSize(Size size) {
    Node::setContentSize(size);
    if (selectedBackground_) selectedBackground_->setContentSize(size);
}

} // namespace korvane
