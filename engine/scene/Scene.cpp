/*
 * Builds a stage root that takes the design size found at construction, and can hang a layer under
 * it.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/View.h"

namespace engine {

Scene* Scene::createWith(Node* layer) {
    if (!layer) return nullptr;
    Scene* scene = create();
    scene->addChild(layer);
    return scene;
}

Scene::Scene() {
    Node::setContentSize(winSize());
    Node::setAnchorPoint(kAnchorCenter);
    setIgnoreAnchorForPosition(true);
}

} // namespace engine
