/*
 * Keeps a recipe for a picture's pixels and uploads them to GL on demand. bind() compares the
 * generation of the last upload with that of the current context, and upload() runs the source
 * again when they differ. The byte total follows construction and destruction, not uploads, so it
 * also counts textures that were not drawn yet.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include "engine/core/Log.h"
#include "engine/render/GlContext.h"
#include "engine/scene/View.h"

namespace engine {
namespace {

std::size_t liveBytes = 0;

} // namespace

Texture* Texture::createWithImage(Image image, std::string name) {
    const Size size{image.width, image.height};
    // Must be read before the image moves into the source below.
    const bool opaque = image.isOpaque();
    // The source returns a copy and keeps its own image, so it can supply the pixels again for
    // another context.
    return make<Texture>(std::move(name), size, size, opaque, [image = std::move(image)] { return image; });
}

Texture::Texture(std::string name, Size pixelSize, Size nominalSize, bool opaque, Source source)
    : name_(std::move(name)),
      pixelSize_(pixelSize),
      nominalSize_(nominalSize),
      opaque_(opaque),
      source_(std::move(source)) {
    liveBytes += byteCount();
}

Texture::~Texture() {
    liveBytes -= byteCount();
    // GL names belong to one context. After a loss, the old number may already stand for another
    // texture in the new context, so it must not be deleted there.
    if (glName_ && generation_ == gl::generation()) glDeleteTextures(1, &glName_);
}

std::size_t Texture::byteCount() const {
    return 4 * static_cast<std::size_t>(pixelSize_.width) * static_cast<std::size_t>(pixelSize_.height);
}

std::size_t Texture::totalBytes() {
    return liveBytes;
}

Size Texture::getContentSize() const {
    return nominalSize_ / View::shared().getContentScale();
}

Rect Texture::toTexCoords(const Rect& rect) const {
    const auto [width, height] = nominalSize_;
    return {rect.minX() / width, rect.minY() / height, rect.size.width / width, rect.size.height / height};
}

unsigned Texture::bind() {
    if (generation_ != gl::generation()) upload();
    glBindTexture(GL_TEXTURE_2D, glName_);
    return glName_;
}

void Texture::upload() {
    // Noted before the source runs, so a picture that fails is tried and reported once per context
    // and not at every bind(). Until then its name stays 0.
    generation_ = gl::generation();
    glName_ = 0;
    const std::optional<Image> image = source_();
    if (!image) {
        reportMissing("picture", name_);
        return;
    }
    glGenTextures(1, &glName_);
    glBindTexture(GL_TEXTURE_2D, glName_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 2.0 requires clamping, and a filter without mipmaps, for textures whose sides are
    // not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image->pixels.data());
    // A source may turn out to be opaque once its pixels exist; image files start as not opaque
    // for want of that knowledge. A texture once known as opaque stays so.
    opaque_ = opaque_ || image->isOpaque();
}

} // namespace engine
