/*
 * Makes the built-in programs when the cache is first asked for, from one vertex stage and short
 * fragment stages that use the names ShaderProgram declares for them. Nothing is compiled at that
 * point, since a program links when it is first used.
 */
#include "engine/render/ShaderCache.h"

namespace engine {
namespace {

constexpr const char* kTextureStage = "void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord); }";
constexpr const char* kUntintedStage = "void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }";
constexpr const char* kColorStage = "void main() { gl_FragColor = v_color; }";
constexpr const char* kAlphaTestStage = R"(
uniform float u_alphaThreshold;
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    if (texel.a <= u_alphaThreshold) discard;
    gl_FragColor = v_color * texel;
})";

RefPtr<ShaderProgram> withStandardVertices(const char* fragmentStage) {
    return makeOwned<ShaderProgram>(ShaderProgram::kStandardVertexStage, fragmentStage);
}

} // namespace

ShaderCache& ShaderCache::shared() {
    static ShaderCache cache;
    return cache;
}

ShaderCache::ShaderCache()
    : texture_(withStandardVertices(kTextureStage)),
      untinted_(withStandardVertices(kUntintedStage)),
      color_(withStandardVertices(kColorStage)),
      alphaTest_(withStandardVertices(kAlphaTestStage)) {}

void ShaderCache::add(const std::string& key, ShaderProgram* program) {
    if (!programs_.contains(key)) programs_.set(key, program);
}

ShaderProgram* ShaderCache::getAlphaTestProgram(float threshold) const {
    // There is one program for all thresholds, so the last value set before a quad is drawn is the
    // one it gets.
    alphaTest_->setUniform("u_alphaThreshold", {threshold});
    return alphaTest_;
}

} // namespace engine
