/*
 * Turns the flat keys of a particle definition into typed settings and works out where its texture
 * lies. `from` only converts; `findFault` is the step that judges the mode and the particle count,
 * so it belongs between reading the settings and building a system from them.
 */
#include "engine/files/ParticleSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Values.h"
#include "engine/files/FileSystem.h"

namespace engine {

ParticleSettings ParticleSettings::from(const Dictionary* definition) {
    ParticleSettings settings;
    if (!definition) return settings;

    const auto whole = [&](const std::string& key) { return definition->valueForKey(key)->intValue(); };
    const auto number = [&](const std::string& key) { return definition->valueForKey(key)->floatValue(); };
    // `angle` is read together with `angleVariance`.
    const auto varying = [&](const std::string& key) { return Varying<float>{number(key), number(key + "Variance")}; };
    // The axis is added in lower case: `gravity` is read from `gravityx` and `gravityy`.
    const auto point = [&](const std::string& key) { return Point{number(key + "x"), number(key + "y")}; };
    const auto color = [&](const std::string& key) {
        return Color4F{number(key + "Red"), number(key + "Green"), number(key + "Blue"), number(key + "Alpha")};
    };

    settings.maxParticles = whole("maxParticles");
    settings.duration = number("duration");
    settings.life = varying("particleLifespan");
    settings.angle = varying("angle");
    settings.position = {point("sourcePosition"), point("sourcePositionVariance")};
    settings.startColor = {color("startColor"), color("startColorVariance")};
    settings.endColor = {color("finishColor"), color("finishColorVariance")};
    settings.startSize = varying("startParticleSize");
    settings.endSize = varying("finishParticleSize");
    settings.startSpin = varying("rotationStart");
    settings.endSpin = varying("rotationEnd");
    settings.blendSource = whole("blendFuncSource");
    settings.blendDestination = whole("blendFuncDestination");
    settings.textureFileName = definition->valueForKey("textureFileName")->str();
    // Any number passes here; a 2 becomes a value without a name, which `findFault` refuses.
    settings.mode = static_cast<EmitterMode>(whole("emitterType"));
    settings.gravity = point("gravity");
    settings.speed = varying("speed");
    // Written out because the variance's key shortens the name, so `varying` would look for the
    // wrong one.
    settings.radialAcceleration = {number("radialAcceleration"), number("radialAccelVariance")};
    settings.tangentialAcceleration = {number("tangentialAcceleration"), number("tangentialAccelVariance")};
    settings.rotationIsDirection = definition->valueForKey("rotationIsDir")->boolValue();
    settings.startRadius = varying("maxRadius");
    // The definition's smaller radius is where particles end, and it is given no variance.
    settings.endRadius = {number("minRadius"), 0};
    settings.rotatePerSecond = varying("rotatePerSecond");
    return settings;
}

std::string ParticleSettings::findFault() const {
    // Settings made from a null dictionary pass both checks, with mode 0 and no particles.
    if (mode != EmitterMode::Gravity && mode != EmitterMode::Radius) return "emitterType must be 0 or 1";
    if (maxParticles < 0 || maxParticles > kMostParticles) {
        return format("maxParticles must be from 0 to %d", kMostParticles);
    }
    return {};
}

std::string particleTexturePath(const std::string& textureFileName, const std::string& folder) {
    // The two are simply joined, so `folder` must be empty or end in its slash: `art/fire.png` in
    // `fx/` gives `fx/fire.png`.
    return folder + textureFileName.substr(folderOf(textureFileName).size());
}

} // namespace engine
