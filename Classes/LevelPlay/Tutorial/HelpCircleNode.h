#pragma once

#include "engine/scene/Node.h"

/// A white disc around the node's position: the stencil of a spotlight.
class HelpCircleNode : public engine::Node {
public:
    static HelpCircleNode* create(float radius) { return engine::make<HelpCircleNode>(radius); }
    explicit HelpCircleNode(float radius);
};
