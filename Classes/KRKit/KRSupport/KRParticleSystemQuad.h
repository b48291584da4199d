#pragma once

#include "KRKit/KRSupport/KRParticleData.h"
#include "engine/animation/ParticleSystem.h"

/// A particle system that takes its settings from a definition that has already been read.
class KRParticleSystemQuad : public engine::ParticleSystem {
public:
    /// Null for null data, and for an unknown emitter mode.
    static KRParticleSystemQuad* create(const KRParticleData* data) {
        return engine::create<KRParticleSystemQuad>(&KRParticleSystemQuad::init, data);
    }
    bool init(const KRParticleData* data) { return data && initWithSettings(data->getSettings(), data->getTexture()); }
};
