#include "KRKit/KRSupport/KRParticleData.h"

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Inflate.h"
#include "engine/files/PropertyList.h"
#include "engine/render/TextureCache.h"

using namespace engine;

KRParticleData* KRParticleData::create(const std::string& path) {
    if (!FileSystem::shared().exists(path)) reportMissing("particles", path);
    return create(plist::readDictionary(path), folderOf(path));
}

KRParticleData* KRParticleData::create(const Dictionary* definition, const std::optional<std::string>& folder) {
    auto* data = make<KRParticleData>();
    data->settings_ = ParticleSettings::from(definition);
    if (definition) data->initTexture(*definition, folder);
    return data;
}

void KRParticleData::initTexture(const Dictionary& definition, const std::optional<std::string>& folder) {
    const std::string& given = settings_.textureFileName;
    const std::string name = folder ? particleTexturePath(given, *folder) : given;
    const std::string& embedded = definition.valueForKey("textureImageData")->str();
    TextureCache& cache = TextureCache::shared();
    if (!given.empty()) texture_ = embedded.empty() ? cache.load(name) : cache.tryLoad(name);
    if (texture_ || embedded.empty()) return;

    auto picture = inflateBytes(base64DecodeInPaticle(embedded));
    if (!picture) return;
    texture_ = cache.loadFromBytes(name, std::move(*picture));
    // Kept under no name of its own, it would be handed to the next nameless definition too.
    if (given.empty()) cache.remove(name);
}

std::string KRParticleData::base64DecodeInPaticle(std::string_view text) {
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    std::size_t bits = 0;
    int bitCount = 0;
    for (const char letter : text.substr(0, text.find('='))) {
        const std::size_t digit = kAlphabet.find(letter);
        if (digit == std::string_view::npos) continue;
        bits = bits << 6 | digit;
        bitCount += 6;
        if (bitCount < 8) continue;
        bitCount -= 8;
        bytes += static_cast<char>(bits >> bitCount);
    }
    if (bitCount != 6) return bytes;
    log("base64Decode: encoding incomplete: at least 2 bits missing");
    log("Base64Utils: error decoding");
    return {};
}
