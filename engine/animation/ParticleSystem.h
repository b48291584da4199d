#pragma once

#include <string>
#include <vector>

#include "engine/files/ParticleSettings.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

/// What becomes of the particles in flight when their system moves.
enum class ParticlePositionType {
    /// They stay where they are in the world.
    Free,
    /// They stay where they are in the system's parent.
    Relative,
    /// They move along.
    Grouped,
};

/// Emits and draws small square pictures as a ParticleSettings describes them. It starts when it enters the stage.
/// All systems draw from one random source that is theirs alone.
class ParticleSystem : public Node {
public:
    /// Null, with a log line, when the definition is absent or unusable.
    static ParticleSystem* create(const std::string& file);
    /// The texture is looked for in `folder`.
    static ParticleSystem* create(const Dictionary* definition, const std::string& folder);
    /// Without a texture it runs but shows nothing.
    bool initWithSettings(const ParticleSettings& settings, Texture* texture);

    void setPositionType(ParticlePositionType type) { positionType_ = type; }
    /// For the particles to come.
    void setStartColor(Color4F color) { settings_.startColor.mean = color; }
    void setEndColor(Color4F color) { settings_.endColor.mean = color; }
    /// Whether it leaves its parent when emission has ended and the last particle has died.
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }

    /// Ends the emission; the particles in flight live on.
    void stopSystem() { active_ = false; }
    bool isActive() const { return active_; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

protected:
    /// A value that changes evenly; the rate is for one second.
    struct Ramp {
        float value = 0;
        float rate = 0;
    };

    struct Particle {
        float timeToLive = 0;
        /// Where the system stood at the particle's birth, and the way from there.
        Point origin, position;
        Ramp red, green, blue, alpha, size, rotation;

        Point velocity;
        float radialAcceleration = 0, tangentialAcceleration = 0;

        Ramp radius, radians;
    };

    /// Adds none when the life that it draws is not above 0. That still uses up a turn of the emission.
    void createParticle();
    /// Draws the particle's values; false when it has no life.
    bool initParticleOverride(Particle& particle) const;

    ParticleSettings settings_;
    std::vector<Particle> particles_;

private:
    void emit(float dt);
    void advance(Particle& particle, float dt) const;
    /// From the system's space to the one in which particles stay behind.
    Affine toOriginSpace() const;

    RefPtr<Texture> texture_;
    ParticlePositionType positionType_ = ParticlePositionType::Free;
    float elapsed_ = 0;
    /// Seconds of emission that have not yet become particles.
    float emissionCounter_ = 0;
    bool active_ = true;
    bool autoRemove_ = false;
};

} // namespace engine
