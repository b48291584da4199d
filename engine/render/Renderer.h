#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Quad.h"

namespace engine {

/// The one batcher. It gathers quads in drawing order, skips those that are off screen, and sends the rest to GL when
/// the material, the scissor or the stencil changes. Without a GL context it counts draw calls and draws nothing.
class Renderer {
public:
    static Renderer& shared();

    /// Clears the surface to black and shows the design area in `viewport` (pixels from the lower left corner).
    void beginFrame(const Rect& viewport, Size designSize);
    void endFrame();
    /// Since the last beginFrame.
    int drawCalls() const { return drawCalls_; }

    /// A quad with a program of its own reaches that program in node space, and is a draw call by itself.
    void drawQuad(const Material& material, const Affine& toWorld, const Quad& quad);
    /// The colour's alpha is straight.
    void drawRect(const Affine& toWorld, Size size, Color4 color);

    /// In world points; nothing while the scissor test is off.
    const std::optional<Rect>& getScissor() const { return scissor_; }
    void setScissor(const std::optional<Rect>& area);

    /// How deep masks can nest; 0 without a stencil buffer.
    int getStencilBits() const;
    int getMaskDepth() const { return maskDepth_; }
    /// Takes the next stencil bit. What is drawn from here on is not shown, but makes up the mask.
    void beginMask(bool inverted);
    /// What is drawn from here on shows only inside the mask (outside, when inverted) and all outer masks.
    void applyMask();
    void endMask();

    /// Clears the texture and sends into it what `draw` draws within `area` points from the origin.
    void drawInto(Texture& texture, Size area, const std::function<void()>& draw);

private:
    struct Target {
        Rect viewport;
        Size area;
        bool isTexture = false;
    };

    Renderer();

    void use(const Target& target);
    bool canShow(const Material& material, const Quad& inWorld) const;
    ShaderProgram* batchProgram() const;
    void flush();
    void submit(const Affine& verticesToWorld);
    void testMasks();

    Target target_;
    Affine projection_;
    std::optional<Rect> scissor_;
    /// The part of the world that can show.
    Rect visible_;
    int maskDepth_ = 0;
    bool drawingMask_ = false;

    std::vector<Quad> quads_;
    RefPtr<Texture> texture_;
    ShaderProgram* program_ = nullptr;
    Blend blend_;
    bool translucent_ = false;
    bool tinted_ = false;
    int drawCalls_ = 0;
};

} // namespace engine
