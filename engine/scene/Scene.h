#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of what is on stage; as large as the window.
class Scene : public Node {
public:
    static Scene* create() { return make<Scene>(); }
    /// A new scene holding the layer; null when the layer is null.
    static Scene* createWith(Node* layer);

    Scene();
};

} // namespace engine
