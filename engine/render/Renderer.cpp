/*
 * Gathers quads into one batch and sends it as a single indexed draw when something the whole
 * batch shares has to change. drawQuad transforms, culls and stores; flush and submit send and
 * reset. Changes of scissor, stencil or framebuffer flush first, since the waiting quads belong to
 * the old state. A frame runs from beginFrame to endFrame, and drawInto can redirect drawing in
 * between, after which it puts back the target and the scissor.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>

#include "engine/render/GlContext.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// At four vertices a quad, the highest index is 4096 * 4 - 1 = 16383, which fits a GLushort.
constexpr std::size_t kMaxQuads = 4096;
constexpr std::size_t kIndicesPerQuad = 6;

// Corners 0 to 3 follow the order of Quad's members, and the two triangles share the edge from 1
// to 2. Each quad adds 4 to the one before, so the second has 4, 5, 6, 6, 5, 7.
constexpr auto kIndices = [] {
    constexpr GLushort corners[kIndicesPerQuad] = {0, 1, 2, 2, 1, 3};
    std::array<GLushort, kMaxQuads * kIndicesPerQuad> indices{};
    for (std::size_t i = 0; i < indices.size(); ++i) {
        indices[i] = static_cast<GLushort>(i / kIndicesPerQuad * 4 + corners[i % kIndicesPerQuad]);
    }
    return indices;
}();

constexpr Vertex Quad::*kCorners[] = {&Quad::bottomLeft, &Quad::bottomRight, &Quad::topLeft, &Quad::topRight};

template <class Predicate>
bool allCorners(const Quad& quad, Predicate holds) {
    return holds(quad.bottomLeft) && holds(quad.bottomRight) && holds(quad.topLeft) && holds(quad.topRight);
}

void setCapability(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

// Bytes are normalized, so that a channel of 255 reaches the shader as 1; floats pass unchanged.
// The pointer leads into quads_, which must not change before the draw call.
void pointAt(ShaderProgram::Attribute attribute, int count, GLenum type, const void* first) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), first);
}

} // namespace

Renderer& Renderer::shared() {
    static Renderer renderer;
    return renderer;
}

Renderer::Renderer() {
    quads_.reserve(kMaxQuads);
}

void Renderer::beginFrame(const Rect& viewport, Size designSize) {
    drawCalls_ = 0;
    use({viewport, designSize});
    if (!gl::hasContext()) return;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::endFrame() {
    flush();
}

// The batch must be empty here: the projection changes before setScissor gets to flush.
void Renderer::use(const Target& target) {
    target_ = target;
    // A texture's first row is its top, a surface's its bottom.
    const float up = target.isTexture ? -1 : 1;
    // Maps the area to -1 to 1 on both axes. With a height of 640, y = 0 goes to -1 and 640 to 1
    // on a surface, and the other way round on a texture.
    projection_ = {2 / target.area.width, 0, 0, up * 2 / target.area.height, -1, -up};
    setScissor(std::nullopt);
    if (!gl::hasContext()) return;
    const auto& [origin, size] = target.viewport;
    glViewport(std::lround(origin.x), std::lround(origin.y), std::lround(size.width), std::lround(size.height));
}

void Renderer::drawQuad(const Material& material, const Affine& toWorld, const Quad& quad) {
    Quad inWorld = quad;
    // World positions let quads of different nodes share a batch, and are what canShow compares
    // with the visible area.
    for (const auto corner : kCorners) (inWorld.*corner).position = toWorld.apply((quad.*corner).position);
    if (!canShow(material, inWorld)) return;

    if (material.program || material.texture != texture_ || material.blend != blend_ || quads_.size() == kMaxQuads) {
        flush();
        texture_ = material.texture;
        blend_ = material.blend;
    }
    // Both flags add up over the batch, so they come after the flush above, which clears them.
    // Half transparent white sets both, as its premultiplied channels are below 255.
    translucent_ |= !allCorners(quad, [](const Vertex& v) { return v.color.a == 255; });
    tinted_ |= !allCorners(quad, [](const Vertex& v) { return v.color == premultiplied(kWhite, 255); });
    if (material.program) {
        program_ = material.program;
        quads_.push_back(quad);
        // The vertices stay in node space here, so the node's transform has to join the
        // projection.
        submit(toWorld);
    } else {
        quads_.push_back(inWorld);
    }
}

// Drops a quad only when all four corners are beyond the same edge. A turned quad near a corner of
// the area can pass though none of it shows.
bool Renderer::canShow(const Material& material, const Quad& inWorld) const {
    if (allCorners(inWorld, [&](const Vertex& v) { return v.position.x <= visible_.minX(); }) ||
        allCorners(inWorld, [&](const Vertex& v) { return v.position.x >= visible_.maxX(); }) ||
        allCorners(inWorld, [&](const Vertex& v) { return v.position.y <= visible_.minY(); }) ||
        allCorners(inWorld, [&](const Vertex& v) { return v.position.y >= visible_.maxY(); })) {
        return false;
    }
    // A colour of all zeros changes nothing under normal blending. In a mask it still marks the
    // stencil, a program of its own may work out another colour, and another blend may alter what
    // is behind.
    if (drawingMask_ || material.program || material.blend != kBlendNormal) return true;
    return !allCorners(inWorld, [](const Vertex& v) { return v.color == Color4{}; });
}

void Renderer::drawRect(const Affine& toWorld, Size size, Color4 color) {
    drawQuad({}, toWorld, Quad::of({{}, size}, {}, premultiplied({color.r, color.g, color.b}, color.a)));
}

// The untinted program ignores vertex colours, so a single quad that is not opaque white moves the
// whole batch to the tinting one.
ShaderProgram* Renderer::batchProgram() const {
    const ShaderCache& shaders = ShaderCache::shared();
    if (program_) return program_;
    if (!texture_) return shaders.getColorProgram();
    return tinted_ ? shaders.getTextureProgram() : shaders.getUntintedProgram();
}

void Renderer::flush() {
    if (!quads_.empty()) submit({});
}

// A batch that cannot be drawn, for want of a context, a texture or a linked program, is still
// counted and dropped.
void Renderer::submit(const Affine& verticesToWorld) {
    ++drawCalls_;
    if (gl::hasContext() && (!texture_ || texture_->bind()) && batchProgram()->use(projection_ * verticesToWorld)) {
        // Blending is much of the cost of a pixel in software, and the largest pictures are opaque.
        const bool covers = !program_ && !translucent_ && blend_ == kBlendNormal && (!texture_ || texture_->isOpaque());
        setCapability(GL_BLEND, !covers);
        glBlendFunc(blend_.source, blend_.destination);

        // The three pointers start in the first vertex and step by whole vertices, which relies on
        // Quad being four vertices without gaps.
        const Vertex& first = quads_.front().bottomLeft;
        pointAt(ShaderProgram::Position, 2, GL_FLOAT, &first.position);
        pointAt(ShaderProgram::TexCoord, 2, GL_FLOAT, &first.texCoord);
        pointAt(ShaderProgram::Color, 4, GL_UNSIGNED_BYTE, &first.color);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads_.size() * kIndicesPerQuad), GL_UNSIGNED_SHORT,
                       kIndices.data());
    }
    quads_.clear();
    // The reference has kept the texture alive while its quads waited. The blend can stay, since
    // drawQuad compares it with the next material.
    texture_.reset();
    program_ = nullptr;
    translucent_ = false;
    tinted_ = false;
}

void Renderer::setScissor(const std::optional<Rect>& area) {
    flush();
    scissor_ = area;
    const Rect whole{{}, target_.area};
    visible_ = area ? whole.intersection(*area) : whole;
    if (!gl::hasContext()) return;

    setCapability(GL_SCISSOR_TEST, area.has_value());
    if (!area) return;
    const Size half = target_.viewport.size / 2;
    const Point middle = target_.viewport.center();
    // Goes from world to clip space and on to the viewport. With an area 100 wide and a viewport
    // from 20 to 220, x = 25 becomes -0.5 and then pixel 120 - 50 = 70.
    const Rect pixels = (Affine{half.width, 0, 0, half.height, middle.x, middle.y} * projection_).apply(visible_);
    const long left = std::lround(pixels.minX());
    const long bottom = std::lround(pixels.minY());
    // Rounding the edges and not the size lets neighbouring areas meet without a gap.
    glScissor(left, bottom, std::lround(pixels.maxX()) - left, std::lround(pixels.maxY()) - bottom);
}

int Renderer::getStencilBits() const {
    return target_.isTexture ? 0 : gl::stencilBits();
}

void Renderer::beginMask(bool inverted) {
    flush();
    // The first mask gets bit 1, the second 2, the third 4. Callers must keep the depth within
    // getStencilBits.
    const GLuint bit = 1u << maskDepth_++;
    drawingMask_ = true;
    if (!gl::hasContext()) return;
    glEnable(GL_STENCIL_TEST);
    // Limits the clear and the writes below to this bit, so the outer masks keep theirs.
    glStencilMask(bit);
    glClearStencil(inverted ? static_cast<GLint>(bit) : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // Every pixel fails the test, so no colour is written, and the fail operation marks the bit.
    // An inverted mask starts with the bit set and drawing clears it, so testMasks can treat both
    // kinds alike.
    glStencilFunc(GL_NEVER, static_cast<GLint>(bit), bit);
    glStencilOp(inverted ? GL_ZERO : GL_REPLACE, GL_KEEP, GL_KEEP);
}

void Renderer::applyMask() {
    // Sends the mask's own quads while the stencil is still being written.
    flush();
    drawingMask_ = false;
    testMasks();
}

void Renderer::endMask() {
    // What was drawn inside the mask must go out while its bit is still tested.
    flush();
    --maskDepth_;
    testMasks();
}

void Renderer::testMasks() {
    if (!gl::hasContext()) return;
    // At depth 2 the bits are 3, so a pixel shows only where both masks have set theirs.
    const GLuint bits = (1u << maskDepth_) - 1;
    setCapability(GL_STENCIL_TEST, maskDepth_ > 0);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(bits), bits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Renderer::drawInto(Texture& texture, Size area, const std::function<void()>& draw) {
    if (!gl::hasContext()) return;
    flush();
    const Target outerTarget = target_;
    const std::optional<Rect> outerScissor = scissor_;
    GLint outerBuffer = 0;
    // The buffer to return to is asked for, as it need not be 0: it may belong to an outer
    // drawInto.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &outerBuffer);

    GLuint buffer = 0;
    glGenFramebuffers(1, &buffer);
    glBindFramebuffer(GL_FRAMEBUFFER, buffer);
    // Only colour is attached, which is why getStencilBits gives 0 for a texture.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.bind(), 0);
    use({{{}, texture.getPixelSize()}, area, true});
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    draw();
    // The last quads must go out before the outer buffer is bound again.
    flush();

    glBindFramebuffer(GL_FRAMEBUFFER, outerBuffer);
    glDeleteFramebuffers(1, &buffer);
    use(outerTarget);
    // Comes after use(), which turns the scissor off.
    setScissor(outerScissor);
}

} // namespace engine
