#pragma once

#include <string>

#include "engine/core/Values.h"

namespace engine {
class ParticleSystem;
}

enum class GameParticle {
    AddScore = 1,
    WoodCrack = 2,
    WoodBreak = 3,
    Direct = 4,
    DirectSparks = 9,
    QuimbsTrail = 10,
    ShopPack = 11,
};

/// Reads each particle definition once, and makes particle systems from it.
class GameAnimationCache {
public:
    static GameAnimationCache* sharedInstance();

    /// Both are empty for an id without a definition.
    static std::string getParticleFile(GameParticle particle);
    static std::string getParticleFolderPath(GameParticle particle);

    /// Both are null when the definition is missing.
    engine::Dictionary* getParticleDictionary(GameParticle particle);
    engine::ParticleSystem* createParticle(GameParticle particle);

    void loadResources() { getParticleDictionary(GameParticle::AddScore); }
    void unloadResources() { definitions_.clear(); }

private:
    engine::Map<GameParticle, engine::Dictionary> definitions_;
};
