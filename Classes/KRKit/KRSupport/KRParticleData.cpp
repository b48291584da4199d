/*
 * Turns a particle definition into settings and a texture. The path overload reads the dictionary
 * and hands on its folder; the other overload parses the settings first, since the texture search
 * takes the file name from them.
 */
#include "KRKit/KRSupport/KRParticleData.h"

#include "KRKit/Archive/KRBase64Encode.h"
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
    // A null definition still yields an object, just one without a texture.
    if (definition) data->initTexture(*definition, folder);
    return data;
}

void KRParticleData::initTexture(const Dictionary& definition, const std::optional<std::string>& folder) {
    const std::string& given = settings_.textureFileName;
    const std::string name = folder ? particleTexturePath(given, *folder) : given;
    const std::string& embedded = definition.valueForKey("textureImageData")->str();
    TextureCache& cache = TextureCache::shared();
    // When an embedded picture can stand in, the file is merely tried; a null result then falls
    // through to the decoding below.
    if (!given.empty()) texture_ = embedded.empty() ? cache.load(name) : cache.tryLoad(name);
    if (texture_ || embedded.empty()) return;

    auto picture = inflateBytes(base64DecodeInPaticle(embedded));
    // Failed decoding arrives here as empty bytes. If nothing can be inflated, texture_ stays null
    // and the settings remain usable.
    if (!picture) return;
    texture_ = cache.loadFromBytes(name, std::move(*picture));
    // Kept under no name of its own, it would be handed to the next nameless definition too.
    if (given.empty()) cache.remove(name);
}

std::string KRParticleData::base64DecodeInPaticle(std::string_view text) {
    if (auto bytes = _base64DecodeInPaticle(text)) return std::move(*bytes);
    log("Base64Utils: error decoding");
    return {};
}

// An unpadded "QUI" is passed on as "QUI=", so its last three characters are decoded too.
std::optional<std::string> KRParticleData::_base64DecodeInPaticle(std::string_view text) {
    // The closing "=" makes an incomplete last group count.
    return korvane::KRBase64Encode::decodeBase64(std::string(text) + '=');
}
