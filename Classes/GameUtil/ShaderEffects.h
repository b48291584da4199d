#pragma once

#include <array>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {
class ShaderProgram;
}

/// Where the three colours of a shine lie across its band, from 0 to 1 and in rising order.
struct GradientPositions {
    float x = 0, y = 0, z = 0;
};

/// The game's own shader programs. Each is built on first use and stays in the engine's shader cache. A setter acts on
/// every node that is drawn with its program.
class ShaderEffects {
public:
    static constexpr const char* kFlash = "shader_flash";
    static constexpr const char* kBlur = "shader_blur";
    static constexpr const char* kLaser = "shader_laser";
    static constexpr const char* kLighting = "shader_lighting";
    static constexpr const char* kMatrix = "shader_matrix";
    static constexpr const char* kShine = "shader_shine";

    /// An unknown key gets a program that draws nothing.
    static void loadCustomShader(const std::string& key);
    static engine::ShaderProgram* programForKey(const std::string& key);
    /// Rebuilds a program in place, when it has been loaded.
    static void reloadCustomShader(const std::string& key);
    static void reloadAllCustomShader();

    /// A band from `point1` to `point2`, in the node's own space, that `time` (0 to 1) carries across `width`.
    static void setShine(float width, engine::Point point1, engine::Point point2, engine::Color4 color1,
                         engine::Color4 color2, engine::Color4 color3, GradientPositions positions, float time);
    /// Column by column.
    static void setColorMatrix(const std::array<float, 16>& matrix);
    static void setGray();
    static void setLighting(engine::Color4 multiply, engine::Color3 add);
    static void setBlur(engine::Size textureSize, engine::Size blurSize, engine::Color4F subtract);
    static void setFlash(float r, float g, float b, float amount);
};
