#pragma once

#include "engine/scene/Node.h"

/// Shows its children only where a stencil node has drawn or, when inverted, only elsewhere. The stencil is placed like
/// a child but is not one, and is never seen. Clipping nodes nest as deep as the stencil buffer has bits.
class ClippingNodeFixed : public engine::Node {
public:
    static ClippingNodeFixed* create(engine::Node* stencil = nullptr);
    bool init(engine::Node* stencil = nullptr);

    engine::Node* getStencil() const { return stencil_; }
    void setStencil(engine::Node* stencil);
    /// At 1 a stencil sprite counts with its whole rectangle; below 1, with the pixels whose alpha is higher.
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;
    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;

private:
    void visitClipped(engine::Renderer& renderer, const engine::Affine& parentToWorld);

    engine::RefPtr<engine::Node> stencil_;
    float alphaThreshold_ = 0;
    bool inverted_ = false;
};
