/*
 * Emits, moves and draws particles from settings that are checked once at creation. Each update
 * emits new particles, advances all of them and drops the dead, in that order; drawing changes no
 * particle. At birth a particle draws its random values and turns start and end pairs into rates,
 * so that later steps only add. It also notes where the system stood, which lets `draw` leave it
 * behind when the system moves.
 */
#include "engine/animation/ParticleSystem.h"

#include <algorithm>

#include "engine/animation/FloatColor.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Maps a draw between 0 and 1 to -1 to 1: with mean 10 and variance 3, a draw of 0.75 gives 10 + 3
// * 0.5 = 11.5.
float drawAround(float mean, float variance) {
    static Random random;
    return mean + variance * static_cast<float>(2 * random.nextDouble() - 1);
}

float drawFrom(Varying<float> range) {
    return drawAround(range.mean, range.variance);
}

// The member pointer lets one function serve all four channels. Mean and variance together can
// leave the range: 0.9 + 0.3 is cut to 1.
float drawChannel(const Varying<Color4F>& range, float Color4F::*channel) {
    return std::clamp(drawAround(range.mean.*channel, range.variance.*channel), 0.0f, 1.0f);
}

Point direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

ParticleSystem* ParticleSystem::create(const std::string& file) {
    if (!FileSystem::shared().exists(file)) reportMissing("particles", file);
    return create(plist::readDictionary(file), folderOf(file));
}

ParticleSystem* ParticleSystem::create(const Dictionary* definition, const std::string& folder) {
    if (!definition) return nullptr;
    const auto settings = ParticleSettings::from(definition);
    Texture* texture = settings.textureFileName.empty()
                           ? nullptr
                           : TextureCache::shared().load(particleTexturePath(settings.textureFileName, folder));
    // The `engine::` is needed, since a plain `create` would find this class's own functions.
    return engine::create<ParticleSystem>(&ParticleSystem::initWithSettings, settings, texture);
}

bool ParticleSystem::initWithSettings(const ParticleSettings& settings, Texture* texture) {
    if (const std::string fault = settings.findFault(); !fault.empty()) {
        log("The particles of %s are unusable: %s", settings.textureFileName.c_str(), fault.c_str());
        return false;
    }
    settings_ = settings;
    texture_ = texture;
    // `emit` stops at this count, so its additions do not reallocate the vector.
    particles_.reserve(settings.maxParticles);
    // Only the mean places the node; the variance scatters the single particles around it at their
    // birth.
    setPosition(settings.position.mean);
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    if (active_) emit(dt);
    // New particles are advanced by the whole step too, so one whose life is shorter than the step
    // is gone before it is drawn.
    for (Particle& particle : particles_) advance(particle, dt);
    std::erase_if(particles_, [](const Particle& particle) { return particle.timeToLive <= 0; });
    // Kept last, because leaving the parent may release this system.
    if (autoRemove_ && !active_ && particles_.empty()) removeFromParent();
}

void ParticleSystem::emit(float dt) {
    const int most = settings_.maxParticles;
    // While the system is full, no time is saved up, so freed places are not refilled in one
    // burst.
    if (getParticleCount() < most) {
        // A mean life of 2 seconds and 100 particles give one every 0.02 seconds. A step of 0.05
        // then makes two and carries 0.01 over.
        const float interval = settings_.life.mean / static_cast<float>(most);
        emissionCounter_ = std::max(emissionCounter_ + dt, 0.0f);
        // Counts tries, not particles: a draw without life adds nothing, and the loop must still
        // end.
        for (int attempts = getParticleCount(); attempts < most && emissionCounter_ > interval; ++attempts) {
            createParticle();
            emissionCounter_ -= interval;
        }
    }
    elapsed_ += dt;
    // Tested after emitting, so the step that passes the duration still emits in full.
    if (settings_.duration != ParticleSettings::kUnlimited && elapsed_ > settings_.duration) stopSystem();
}

void ParticleSystem::createParticle() {
    if (Particle particle; initParticleOverride(particle)) particles_.push_back(particle);
}

bool ParticleSystem::initParticleOverride(Particle& particle) const {
    const float life = drawFrom(settings_.life);
    // Written this way round to refuse NaN as well. It also protects the division by `life` in
    // `ramp`.
    if (!(life > 0)) return false;
    // The rate brings the value to `end` just as life runs out: a size from 10 to 4 over 2 seconds
    // changes by -3 a second.
    const auto ramp = [life](float start, float end) { return Ramp{start, (end - start) / life}; };
    const auto channelRamp = [&](float Color4F::*channel) {
        const float start = drawChannel(settings_.startColor, channel);
        return ramp(start, drawChannel(settings_.endColor, channel));
    };

    particle.timeToLive = life;
    particle.origin = toOriginSpace().apply(Point{});
    particle.position.x = drawAround(0, settings_.position.variance.x);
    particle.position.y = drawAround(0, settings_.position.variance.y);
    particle.red = channelRamp(&Color4F::r);
    particle.green = channelRamp(&Color4F::g);
    particle.blue = channelRamp(&Color4F::b);
    particle.alpha = channelRamp(&Color4F::a);

    const float size = std::max(drawFrom(settings_.startSize), 0.0f);
    // In an end size or end radius this constant means that the start value is kept.
    const bool keepsSize = settings_.endSize.mean == ParticleSettings::kUnlimited;
    particle.size = ramp(size, keepsSize ? size : std::max(drawFrom(settings_.endSize), 0.0f));
    const float spin = drawFrom(settings_.startSpin);
    particle.rotation = ramp(spin, drawFrom(settings_.endSpin));

    const float radians = toRadians(drawFrom(settings_.angle));
    // In this mode `advance` computes the position from angle and radius, replacing the scattered
    // one above, and the velocity stays unused.
    if (settings_.mode == EmitterMode::Radius) {
        const float radius = drawFrom(settings_.startRadius);
        const bool keepsRadius = settings_.endRadius.mean == ParticleSettings::kUnlimited;
        particle.radius = ramp(radius, keepsRadius ? radius : drawFrom(settings_.endRadius));
        // The second value is already a rate per second, so it does not go through `ramp`.
        particle.radians = {radians, toRadians(drawFrom(settings_.rotatePerSecond))};
        return true;
    }
    particle.velocity = direction(radians) * drawFrom(settings_.speed);
    particle.radialAcceleration = drawFrom(settings_.radialAcceleration);
    particle.tangentialAcceleration = drawFrom(settings_.tangentialAcceleration);
    if (settings_.rotationIsDirection) {
        // Replaces the start angle only; the spin rate stays, and later changes of velocity do not
        // turn the picture. A velocity straight up, (0, 1), gives -90.
        particle.rotation.value = -toDegrees(std::atan2(particle.velocity.y, particle.velocity.x));
    }
    return true;
}

void ParticleSystem::advance(Particle& particle, float dt) const {
    particle.timeToLive -= dt;
    for (Ramp* ramp : {&particle.red, &particle.green, &particle.blue, &particle.alpha, &particle.size,
                       &particle.rotation, &particle.radius, &particle.radians}) {
        ramp->value += ramp->rate * dt;
    }
    if (settings_.mode == EmitterMode::Radius) {
        // The minus puts the particle opposite its angle: angle 0 and radius 50 give (-50, 0).
        particle.position = direction(particle.radians.value) * -particle.radius.value;
        return;
    }
    // A particle exactly on the origin has no outward direction, so only gravity acts on it.
    const Point outwards = particle.position == Point{} ? Point{} : particle.position.normalized();
    // A quarter turn counter-clockwise: (1, 0) becomes (0, 1).
    const Point sideways{-outwards.y, outwards.x};
    particle.velocity +=
        (outwards * particle.radialAcceleration + sideways * particle.tangentialAcceleration + settings_.gravity) * dt;
    // Uses the velocity just updated, so the acceleration already counts in this step.
    particle.position += particle.velocity * dt;
}

Affine ParticleSystem::toOriginSpace() const {
    if (positionType_ == ParticlePositionType::Free) return nodeToWorld();
    // For grouped particles the identity makes the origin zero at birth and when drawn, so they
    // follow the system.
    return positionType_ == ParticlePositionType::Relative ? nodeToParent() : Affine{};
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toWorld) {
    if (!texture_) return;
    const Material material{texture_, settings_.isAdditive() ? kBlendAdditive : kBlendNormal};
    const Rect picture = texture_->toTexCoords({{}, texture_->getNominalSize()});
    const Affine fromOriginSpace = toOriginSpace().inverted();
    const Color3 tint = getDisplayedColor();
    const std::uint8_t opacity = getDisplayedOpacity();

    for (const Particle& particle : particles_) {
        // Brings the birthplace into the system's present space. If the system was at x 100 then
        // and is at 130 now, unturned and unscaled, this gives -30, and the particle stays put.
        // The way from there is added in the system's present axes.
        const Point center = fromOriginSpace.apply(particle.origin) + particle.position;
        const float size = std::max(particle.size.value, 0.0f);
        const Color4F color{particle.red.value, particle.green.value, particle.blue.value, particle.alpha.value};
        // The quad is a unit square around zero, so `size` is its side length and it turns about
        // its centre.
        renderer.drawQuad(material, toWorld * Affine::placing(center, particle.rotation.value, size, size),
                          Quad::of({-0.5f, -0.5f, 1, 1}, picture, premultiplied(color, tint, opacity)));
    }
}

} // namespace engine
