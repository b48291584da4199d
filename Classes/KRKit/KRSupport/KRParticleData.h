#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/files/ParticleSettings.h"

namespace engine {
class Texture;
}

/// A particle definition that has been read, with its texture. It never changes, and may feed any number of systems.
class KRParticleData : public engine::Object {
public:
    /// A missing file gives data of zeros, whose system emits nothing.
    static KRParticleData* create(const std::string& path);
    /// The texture is looked for in `folder`, or without one under the name as it stands. Failing that it is made from
    /// the picture that the definition itself may hold.
    static KRParticleData* create(const engine::Dictionary* definition, const std::optional<std::string>& folder);

    /// Skips what is not of the alphabet, and stops at "=". Empty, with a log line, when one character is left over.
    static std::string base64DecodeInPaticle(std::string_view text);
    /// The decoding itself: nothing when one character is left over. Unlike the archive's, an incomplete last group
    /// counts.
    static std::optional<std::string> _base64DecodeInPaticle(std::string_view text);

    const engine::ParticleSettings& getSettings() const { return settings_; }
    engine::Texture* getTexture() const { return texture_; }

    int getMaxParticles() const { return settings_.maxParticles; }
    float getDuration() const { return settings_.duration; }
    int getBlendFucSrc() const { return settings_.blendSource; }
    int getBlendFucDst() const { return settings_.blendDestination; }
    float getLife() const { return settings_.life.mean; }
    float getLifeVar() const { return settings_.life.variance; }
    float getAngle() const { return settings_.angle.mean; }
    float getAngleVar() const { return settings_.angle.variance; }
    float getPositionX() const { return settings_.position.mean.x; }
    float getPositionY() const { return settings_.position.mean.y; }
    float getPositionVarX() const { return settings_.position.variance.x; }
    float getPositionVarY() const { return settings_.position.variance.y; }

    float getStartColorR() const { return settings_.startColor.mean.r; }
    float getStartColorG() const { return settings_.startColor.mean.g; }
    float getStartColorB() const { return settings_.startColor.mean.b; }
    float getStartColorA() const { return settings_.startColor.mean.a; }
    float getStartColorVarR() const { return settings_.startColor.variance.r; }
    float getStartColorVarG() const { return settings_.startColor.variance.g; }
    float getStartColorVarB() const { return settings_.startColor.variance.b; }
    float getStartColorVarA() const { return settings_.startColor.variance.a; }
    float getEndColorR() const { return settings_.endColor.mean.r; }
    float getEndColorG() const { return settings_.endColor.mean.g; }
    float getEndColorB() const { return settings_.endColor.mean.b; }
    float getEndColorA() const { return settings_.endColor.mean.a; }
    float getEndColorVarR() const { return settings_.endColor.variance.r; }
    float getEndColorVarG() const { return settings_.endColor.variance.g; }
    float getEndColorVarB() const { return settings_.endColor.variance.b; }
    float getEndColorVarA() const { return settings_.endColor.variance.a; }

    float getStartSize() const { return settings_.startSize.mean; }
    float getStartSizeVar() const { return settings_.startSize.variance; }
    float getEndSize() const { return settings_.endSize.mean; }
    float getEndSizeVar() const { return settings_.endSize.variance; }
    float getStartSpin() const { return settings_.startSpin.mean; }
    float getStartSpinVar() const { return settings_.startSpin.variance; }
    float getEndSpin() const { return settings_.endSpin.mean; }
    float getEndSpinVar() const { return settings_.endSpin.variance; }

    engine::EmitterMode getEmitterMode() const { return settings_.mode; }
    float getGravityX() const { return settings_.gravity.x; }
    float getGravityY() const { return settings_.gravity.y; }
    float getSpeed() const { return settings_.speed.mean; }
    float getSpeedVar() const { return settings_.speed.variance; }
    float getRadialAccel() const { return settings_.radialAcceleration.mean; }
    float getRadialAccelVar() const { return settings_.radialAcceleration.variance; }
    float getTangentialAccel() const { return settings_.tangentialAcceleration.mean; }
    float getTangentialAccelVar() const { return settings_.tangentialAcceleration.variance; }
    bool getRotationIsDir() const { return settings_.rotationIsDirection; }
    float getStartRadius() const { return settings_.startRadius.mean; }
    float getStartRadiusVar() const { return settings_.startRadius.variance; }
    float getEndRadius() const { return settings_.endRadius.mean; }
    float getEndRadiusVar() const { return settings_.endRadius.variance; }
    float getRotatePerSecond() const { return settings_.rotatePerSecond.mean; }
    float getRotatePerSecondVar() const { return settings_.rotatePerSecond.variance; }

private:
    void initTexture(const engine::Dictionary& definition, const std::optional<std::string>& folder);

    engine::ParticleSettings settings_;
    engine::RefPtr<engine::Texture> texture_;
};
