/*
 * Draws a node's children through a mask made by the stencil node. On each frame visit chooses
 * between drawing plainly, drawing nothing and visitClipped, which draws first the stencil and
 * then the children. Because the stencil is not in the list of children, the enter, exit and
 * cleanup calls are passed on to it by hand.
 */
#include "GameUtil/ClippingNodeFixed.h"

#include "engine/core/Log.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderCache.h"

using namespace engine;

namespace {

void applyProgramToSubtree(Node* node, ShaderProgram* program) {
    node->setShaderProgram(program);
    for (Node* child : node->getChildren()) applyProgramToSubtree(child, program);
}

void warnOnceWithoutStencilBuffer() {
    static bool checked = false;
    // The context is tested first, so a call made before there is one does not use up the single
    // check.
    if (!gl::hasContext() || std::exchange(checked, true)) return;
    if (gl::stencilBits() < 1) log("Stencil buffer is not enabled.");
}

void warnOnceOfNesting(int stencilBits) {
    static bool warned = false;
    if (std::exchange(warned, true)) return;
    log("Nesting more than %d stencils is not supported. Everything will be drawn without stencil for this node and "
        "its childs.",
        stencilBits);
}

} // namespace

ClippingNodeFixed* ClippingNodeFixed::create(Node* stencil) {
    return engine::create<ClippingNodeFixed>(&ClippingNodeFixed::init, stencil);
}

bool ClippingNodeFixed::init(Node* stencil) {
    setStencil(stencil);
    alphaThreshold_ = 1;
    inverted_ = false;
    warnOnceWithoutStencilBuffer();
    return true;
}

void ClippingNodeFixed::setStencil(Node* stencil) {
    if (stencil == stencil_) return;
    // Holding the old stencil here keeps it alive for its onExit after the member has let go of
    // it.
    const RefPtr<Node> old = std::exchange(stencil_, stencil);
    // Outside a running scene nothing needs to start or stop; onEnter starts the stencil later.
    if (!isRunning()) return;
    if (old) old->onExit();
    if (stencil) stencil->onEnter();
}

void ClippingNodeFixed::onEnter() {
    Node::onEnter();
    // A stencil that is already running must not be entered a second time.
    if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNodeFixed::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_) stencil_->onEnterTransitionDidFinish();
}

void ClippingNodeFixed::onExitTransitionDidStart() {
    if (stencil_) stencil_->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNodeFixed::onExit() {
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

void ClippingNodeFixed::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

void ClippingNodeFixed::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) return;
    const int stencilBits = renderer.getStencilBits();
    if (stencilBits < 1) {
        Node::visit(renderer, parentToWorld);
    } else if (!stencil_ || !stencil_->isVisible()) {
        // Without a visible stencil the mask is empty: normally that hides all children, inverted
        // it shows them all.
        if (inverted_) Node::visit(renderer, parentToWorld);
    } else if (renderer.getMaskDepth() == stencilBits) {
        warnOnceOfNesting(stencilBits);
        // Each nested mask takes one bit, and none is left, so the children are drawn unclipped.
        Node::visit(renderer, parentToWorld);
    } else {
        visitClipped(renderer, parentToWorld);
    }
}

void ClippingNodeFixed::visitClipped(Renderer& renderer, const Affine& parentToWorld) {
    renderer.beginMask(inverted_);
    // Done on every visit, so nodes added to the stencil later also get the alpha test.
    if (alphaThreshold_ < 1)
        applyProgramToSubtree(stencil_, ShaderCache::shared().getAlphaTestProgram(alphaThreshold_));
    // The stencil needs this node's own transform multiplied in, as a child would. Node::visit
    // below takes the parent's transform instead.
    stencil_->visit(renderer, parentToWorld * nodeToParent());
    renderer.applyMask();
    Node::visit(renderer, parentToWorld);
    renderer.endMask();
}
