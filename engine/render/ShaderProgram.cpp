/*
 * Links a GL program from two sources on first use, and again when the context has been replaced.
 * use() compares the generation noted at linking with the present one, relinks if they differ, and
 * then sends the matrix, the time and the uniforms that have changed. Uniform values stay in
 * memory, so they can be set before linking and sent again after it.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/GlContext.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// The varyings must have the same types here and in the fragment prelude, or the program does not
// link.
constexpr const char* kVertexPrelude = R"(
uniform mat3 u_toClipSpace;
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying lowp vec4 v_color;
varying highp vec2 v_texCoord;
vec4 project(vec2 position) { return vec4((u_toClipSpace * vec3(position, 1.0)).xy, 0.0, 1.0); }
)";

constexpr const char* kFragmentPrelude = R"(
precision lowp float;
uniform sampler2D u_texture;
uniform highp float u_time;
varying lowp vec4 v_color;
varying highp vec2 v_texCoord;
)";

void attachStage(GLuint program, GLenum kind, const char* prelude, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    // GL joins the two strings, so line numbers in its messages count the prelude's lines too.
    const char* const parts[] = {prelude, source.c_str()};
    glShaderSource(stage, std::size(parts), parts, nullptr);
    glCompileShader(stage);
    GLint compiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char reason[512] = "";
        glGetShaderInfoLog(stage, sizeof reason, nullptr, reason);
        log("Cannot compile a shader: %s", reason);
    }
    glAttachShader(program, stage);
    // GL only marks the stage for deletion while it is attached, and frees it with the program.
    glDeleteShader(stage);
}

} // namespace

const char* const ShaderProgram::kStandardVertexStage = R"(
void main() {
    gl_Position = project(a_position);
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

ShaderProgram* ShaderProgram::create(std::string vertexStage, std::string fragmentStage) {
    return make<ShaderProgram>(std::move(vertexStage), std::move(fragmentStage));
}

ShaderProgram::ShaderProgram(std::string vertexStage, std::string fragmentStage)
    : vertexStage_(std::move(vertexStage)), fragmentStage_(std::move(fragmentStage)) {}

ShaderProgram::~ShaderProgram() {
    unlink();
}

void ShaderProgram::setSources(std::string vertexStage, std::string fragmentStage) {
    // Also resets the generation, so the next use() links the new sources.
    unlink();
    vertexStage_ = std::move(vertexStage);
    fragmentStage_ = std::move(fragmentStage);
}

// Only stores the value, because the program may not be linked or current yet; use() sends it.
void ShaderProgram::setUniform(std::string_view name, const float* values, std::size_t count) {
    auto uniform = std::ranges::find(uniforms_, name, &Uniform::name);
    // insert returns the new element's place, which stays right even when the vector has moved.
    if (uniform == uniforms_.end()) uniform = uniforms_.insert(uniform, {std::string(name)});
    uniform->values.assign(values, values + count);
    uniform->sent = false;
}

bool ShaderProgram::use(const Affine& toClipSpace) {
    if (generation_ != gl::generation()) link();
    if (!glName_) return false;
    glUseProgram(glName_);

    const auto& [a, b, c, d, tx, ty] = toClipSpace;
    // Column by column, as GL ES 2 demands: x becomes a * x + c * y + tx.
    const float matrix[] = {a, b, 0, c, d, 0, tx, ty, 1};
    glUniformMatrix3fv(matrixLocation_, 1, GL_FALSE, matrix);
    // The location is -1 when the linked stages do not use u_time. Time follows the director's
    // steps and not a clock: 100 steps of 0.02 seconds give 2.
    if (timeLocation_ >= 0) {
        const Director& director = Director::shared();
        glUniform1f(timeLocation_, static_cast<float>(director.getStepCount()) * director.getStepInterval());
    }
    for (Uniform& uniform : uniforms_) {
        if (!uniform.sent) send(uniform);
    }
    return true;
}

// The program must be current, since glUniform calls act on the current one. A name the program
// lacks keeps location -1, which GL ignores.
void ShaderProgram::send(Uniform& uniform) const {
    if (uniform.location < 0) uniform.location = glGetUniformLocation(glName_, uniform.name.c_str());
    const float* values = uniform.values.data();
    switch (uniform.values.size()) {
        case 1:
            glUniform1fv(uniform.location, 1, values);
            break;
        case 2:
            glUniform2fv(uniform.location, 1, values);
            break;
        case 3:
            glUniform3fv(uniform.location, 1, values);
            break;
        case 4:
            glUniform4fv(uniform.location, 1, values);
            break;
        case 16:
            glUniformMatrix4fv(uniform.location, 1, GL_FALSE, values);
            break;
    }
    uniform.sent = true;
}

void ShaderProgram::link() {
    // Noted before anything can fail, so that a program that does not link is tried once for each
    // context and not at every draw.
    generation_ = gl::generation();
    glName_ = glCreateProgram();
    attachStage(glName_, GL_VERTEX_SHADER, kVertexPrelude, vertexStage_);
    attachStage(glName_, GL_FRAGMENT_SHADER, kFragmentPrelude, fragmentStage_);
    // Locations take effect only at the next link, so they are bound before it. They must match
    // the ones the renderer points at its vertices.
    glBindAttribLocation(glName_, Position, "a_position");
    glBindAttribLocation(glName_, Color, "a_color");
    glBindAttribLocation(glName_, TexCoord, "a_texCoord");
    glLinkProgram(glName_);

    GLint linked = GL_FALSE;
    glGetProgramiv(glName_, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(glName_, sizeof reason, nullptr, reason);
        log("Cannot link a shader program: %s", reason);
        glDeleteProgram(std::exchange(glName_, 0));
        return;
    }
    matrixLocation_ = glGetUniformLocation(glName_, "u_toClipSpace");
    timeLocation_ = glGetUniformLocation(glName_, "u_time");
    // A newly linked program has locations of its own and uniforms at zero, so each is looked up
    // and sent again.
    for (Uniform& uniform : uniforms_) {
        uniform.location = -1;
        uniform.sent = false;
    }
}

void ShaderProgram::unlink() {
    // After a lost context the old name means nothing, and the same number may belong to a program
    // of the new one.
    if (glName_ && generation_ == gl::generation()) glDeleteProgram(glName_);
    glName_ = 0;
    generation_ = 0;
}

} // namespace engine
