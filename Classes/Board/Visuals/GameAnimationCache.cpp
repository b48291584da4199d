/*
 * Finds the definition file of a particle, reads it and makes particle systems from it.
 * createParticle asks getParticleDictionary, which looks in definitions_ first and goes to the
 * file only on a miss; what was read stays there until unloadResources. File and folder both
 * depend on the table kFiles, so a new particle needs a row there as well as an id.
 */
#include "Board/Visuals/GameAnimationCache.h"

#include <utility>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/files/PropertyList.h"

using namespace engine;

namespace {

constexpr const char* kFolder = "Particle/";

constexpr std::pair<GameParticle, const char*> kFiles[] = {
    {GameParticle::AddScore, "AddScore.plist"},
    {GameParticle::WoodCrack, "WoodExplode1.plist"},
    {GameParticle::WoodBreak, "WoodExplode2.plist"},
    {GameParticle::Direct, "Direct0.plist"},
    {GameParticle::DirectSparks, "Direct_5.plist"},
    {GameParticle::QuimbsTrail, "QuimbsCoop_lizi2.plist"},
    {GameParticle::ShopPack, "ShopPackEffect_lizi1.plist"},
};

} // namespace

GameAnimationCache* GameAnimationCache::sharedInstance() {
    static auto* const instance = new GameAnimationCache;
    return instance;
}

std::string GameAnimationCache::getParticleFile(GameParticle particle) {
    for (const auto& [id, file] : kFiles) {
        if (id == particle) return std::string(kFolder) + file;
    }
    return {};
}

std::string GameAnimationCache::getParticleFolderPath(GameParticle particle) {
    return getParticleFile(particle).empty() ? "" : kFolder;
}

Dictionary* GameAnimationCache::getParticleDictionary(GameParticle particle) {
    // Null is no hit, so a file that couldn't be read is tried and reported again at the next
    // call.
    if (Dictionary* cached = definitions_.get(particle)) return cached;
    const std::string file = getParticleFile(particle);
    // An id without a row ends here, before anything is reported or stored.
    if (file.empty()) return nullptr;
    Dictionary* definition = plist::readDictionary(file);
    if (!definition) reportMissing("animation", file);
    definitions_.set(particle, definition);
    return definition;
}

ParticleSystem* GameAnimationCache::createParticle(GameParticle particle) {
    const Dictionary* definition = getParticleDictionary(particle);
    return definition ? ParticleSystem::create(definition, getParticleFolderPath(particle)) : nullptr;
}
