#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

/// A GL program. It keeps its sources and the values of its uniforms, and is linked when first drawn with and again
/// after a lost context; so all but use() works without a context.
///
/// The vertex stage is given a_position, a_color and a_texCoord, and `vec4 project(vec2 position)`. The fragment stage
/// is given u_texture and u_time (seconds), and starts in low precision. Both are given v_color and v_texCoord.
class ShaderProgram : public Object {
public:
    enum Attribute : unsigned { Position = 0, Color = 1, TexCoord = 2 };

    /// Projects the position and passes on colour and texture coordinate.
    static const char* const kStandardVertexStage;

    static ShaderProgram* create(std::string vertexStage, std::string fragmentStage);
    ShaderProgram(std::string vertexStage, std::string fragmentStage);

    /// Drops the linked program; the uniforms keep their values.
    void setSources(std::string vertexStage, std::string fragmentStage);

    /// One to four numbers for a float or a vector, or sixteen, column by column, for a matrix. The value holds for
    /// every node that is drawn with this program.
    void setUniform(std::string_view name, std::initializer_list<float> values) {
        setUniform(name, values.begin(), values.size());
    }
    void setUniform(std::string_view name, const float* values, std::size_t count);

    /// Makes it current, with its uniforms. False when it does not link, which is logged once. Needs a context.
    bool use(const Affine& toClipSpace);

protected:
    ~ShaderProgram() override;

private:
    struct Uniform {
        std::string name;
        std::vector<float> values;
        int location = -1;
        bool sent = false;
    };

    void link();
    void unlink();
    void send(Uniform& uniform) const;

    std::string vertexStage_;
    std::string fragmentStage_;
    std::vector<Uniform> uniforms_;
    unsigned glName_ = 0;
    unsigned generation_ = 0;
    int matrixLocation_ = -1;
    int timeLocation_ = -1;
};

} // namespace engine
