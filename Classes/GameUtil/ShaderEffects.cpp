/*
 * Supplies the game's own shader programs and sets their uniforms. The table kEffects ties each
 * key to its shader sources, and the engine's ShaderCache holds one program per key. The setters
 * fetch theirs through programForKey, which creates it on first use, so no loading call is needed
 * beforehand. Reloading puts the sources into the existing program object instead of replacing it.
 */
#include "GameUtil/ShaderEffects.h"

#include <string_view>

#include "engine/render/ShaderCache.h"

using namespace engine;

namespace {

// Time 0 leaves the picture as it is, and 1 turns opaque pixels fully into the flash color.
// Multiplying by alpha keeps transparent pixels from lighting up.
constexpr const char* kFlashStage = R"(
uniform vec3 u_flashColor;
uniform float u_flashTime;
void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = vec4(mix(color.rgb, u_flashColor, u_flashTime * color.a), color.a);
})";

// Takes nine samples on a line through the pixel, four on each side. The weights add up to 0.16 +
// 2 * 0.41 = 0.98, so an even area comes out slightly dimmer.
constexpr const char* kBlurStage = R"(
uniform mediump vec2 u_blurSize;
uniform vec4 u_blurSubtract;
vec4 both(mediump float offset) {
    return texture2D(u_texture, v_texCoord - offset * u_blurSize) +
           texture2D(u_texture, v_texCoord + offset * u_blurSize);
}
void main() {
    vec4 sum = texture2D(u_texture, v_texCoord) * 0.16 +
               both(1.0) * 0.15 + both(2.0) * 0.12 + both(3.0) * 0.09 + both(4.0) * 0.05;
    gl_FragColor = (sum - u_blurSubtract) * v_color;
})";

// Drawn from the coordinates alone, without the texture. The pulse stays between 0.3 and 1, and
// the lower bound of 0.001 prevents a division by zero on the axis. Alpha is 1 up to 0.3 from the
// axis and falls to 0 at the edge, 0.5 away.
constexpr const char* kLaserStage = R"(
void main() {
    float pulse = max(abs(sin(u_time)), 0.3);
    mediump float fromAxis = abs(v_texCoord.x - 0.5);
    mediump float red = pulse / max(fromAxis, 0.001) * 0.6;
    float alpha = min((0.5 - fromAxis) / 0.2, 1.0);
    gl_FragColor = vec4(red, red * 0.3 * pulse, red * (1.0 - v_texCoord.y) * pulse, alpha);
})";

// The added light is scaled by alpha, so transparent areas stay dark.
constexpr const char* kLightingStage = R"(
uniform vec4 u_lightingMul;
uniform vec3 u_lightingAdd;
void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = color * u_lightingMul + vec4(u_lightingAdd * color.a, 0.0);
})";

constexpr const char* kMatrixStage = R"(
uniform mat4 u_colorMatrix;
void main() {
    gl_FragColor = u_colorMatrix * (texture2D(u_texture, v_texCoord) * v_color);
})";

// Hands on the position before projection, so the shine's points are in the same coordinates as
// the vertices.
constexpr const char* kShineVertexStage = R"(
varying highp vec2 v_position;
void main() {
    gl_Position = project(a_position);
    v_position = a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

// Positions are in points and get squared, which low and medium precision cannot hold.
constexpr const char* kShineStage = R"(
precision highp float;
varying vec2 v_position;
uniform float u_shineWidth, u_shineTime;
uniform vec2 u_shineXY1, u_shineXY2;
uniform vec4 u_shineColor1, u_shineColor2, u_shineColor3;
uniform vec3 u_shinePositions;

vec4 lightAt(vec2 point) {
    vec2 across = u_shineXY2 - u_shineXY1;
    float patternWidth = abs(across.x);
    point.x -= u_shineTime * (patternWidth + u_shineWidth) - patternWidth;
    vec2 reach = vec2(patternWidth, 0.0);
    if (any(lessThan(point, min(u_shineXY1, u_shineXY2) - reach)) ||
        any(greaterThan(point, max(u_shineXY1, u_shineXY2) + reach))) return vec4(0.0);

    float g = dot(across, point - u_shineXY1) / dot(across, across);
    vec3 at = u_shinePositions;
    if (at.x < at.y && at.x <= g && g <= at.y) return mix(u_shineColor1, u_shineColor2, (g - at.x) / (at.y - at.x));
    if (at.y < g && g <= at.z) return mix(u_shineColor2, u_shineColor3, (g - at.y) / (at.z - at.y));
    return vec4(0.0);
}

void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    vec4 light = lightAt(v_position);
    gl_FragColor = vec4(color.rgb + light.rgb * light.a * color.a, color.a);
})";

struct Effect {
    std::string_view key;
    const char* fragmentStage;
    const char* vertexStage = ShaderProgram::kStandardVertexStage;
};

// Looked up by key, so the order is free. An entry without a third value uses the standard vertex
// stage.
const Effect kEffects[] = {
    {ShaderEffects::kFlash, kFlashStage},   {ShaderEffects::kBlur, kBlurStage},
    {ShaderEffects::kLaser, kLaserStage},   {ShaderEffects::kLighting, kLightingStage},
    {ShaderEffects::kMatrix, kMatrixStage}, {ShaderEffects::kShine, kShineStage, kShineVertexStage},
};

float unit(std::uint8_t channel) {
    return channel / 255.0f;
}

void setColor(ShaderProgram* program, std::string_view uniform, Color4 color) {
    program->setUniform(uniform, {unit(color.r), unit(color.g), unit(color.b), unit(color.a)});
}

} // namespace

void ShaderEffects::loadCustomShader(const std::string& key) {
    if (ShaderCache::shared().find(key)) return;
    // The program must be in the cache before the reload, which looks it up there to fill in the
    // sources. A key that is not in kEffects keeps the empty ones.
    ShaderCache::shared().add(key, ShaderProgram::create("", ""));
    reloadCustomShader(key);
}

ShaderProgram* ShaderEffects::programForKey(const std::string& key) {
    loadCustomShader(key);
    return ShaderCache::shared().find(key);
}

void ShaderEffects::reloadCustomShader(const std::string& key) {
    ShaderProgram* program = ShaderCache::shared().find(key);
    const Effect* effect = std::ranges::find(kEffects, key, &Effect::key);
    // Does nothing for an effect that was never loaded, so reloadAllCustomShader refreshes only
    // those in use and creates none.
    if (program && effect != std::end(kEffects)) program->setSources(effect->vertexStage, effect->fragmentStage);
}

void ShaderEffects::reloadAllCustomShader() {
    for (const Effect& effect : kEffects) reloadCustomShader(std::string(effect.key));
}

// The band slides along x as time goes from 0 to 1. With points 100 apart in x and a width of 50,
// it is shifted by -100 at time 0 and by 50 at time 1. The positions are fractions of the way from
// point1 to point2 and must rise: color1 blends into color2 between the first two, color2 into
// color3 between the last two. The two points must differ, because the shader divides by their
// squared distance.
void ShaderEffects::setShine(float width, Point point1, Point point2, Color4 color1, Color4 color2, Color4 color3,
                             GradientPositions positions, float time) {
    ShaderProgram* program = programForKey(kShine);
    program->setUniform("u_shineWidth", {width});
    program->setUniform("u_shineTime", {time});
    program->setUniform("u_shineXY1", {point1.x, point1.y});
    program->setUniform("u_shineXY2", {point2.x, point2.y});
    setColor(program, "u_shineColor1", color1);
    setColor(program, "u_shineColor2", color2);
    setColor(program, "u_shineColor3", color3);
    program->setUniform("u_shinePositions", {positions.x, positions.y, positions.z});
}

void ShaderEffects::setColorMatrix(const std::array<float, 16>& matrix) {
    programForKey(kMatrix)->setUniform("u_colorMatrix", matrix.data(), matrix.size());
}

void ShaderEffects::setGray() {
    constexpr float r = 0.299f, g = 0.587f, b = 0.114f;
    // Each group of four is a column, the share of one input channel in the four outputs. Red,
    // green and blue all become 0.299r + 0.587g + 0.114b; the weights add up to 1, so white stays
    // white, and alpha is kept.
    setColorMatrix({r, r, r, 0, g, g, g, 0, b, b, b, 0, 0, 0, 0, 1});
}

// A white multiply with a black add leaves the picture unchanged. The alpha of multiply scales the
// opacity.
void ShaderEffects::setLighting(Color4 multiply, Color3 add) {
    ShaderProgram* program = programForKey(kLighting);
    setColor(program, "u_lightingMul", multiply);
    program->setUniform("u_lightingAdd", {unit(add.r), unit(add.g), unit(add.b)});
}

void ShaderEffects::setBlur(Size textureSize, Size blurSize, Color4F subtract) {
    ShaderProgram* program = programForKey(kBlur);
    // Converts the step between samples to texture coordinates: 2 on a texture 200 wide gives
    // 0.01, and the farthest sample lies 4 steps away, at 0.04. Neither side of the texture size
    // may be 0.
    program->setUniform("u_blurSize", {blurSize.width / textureSize.width, blurSize.height / textureSize.height});
    program->setUniform("u_blurSubtract", {subtract.r, subtract.g, subtract.b, subtract.a});
}

// Unlike the Color4 setters, this takes channels already in the range 0 to 1.
void ShaderEffects::setFlash(float r, float g, float b, float amount) {
    ShaderProgram* program = programForKey(kFlash);
    program->setUniform("u_flashColor", {r, g, b});
    program->setUniform("u_flashTime", {amount});
}
