/*
 * Checks how particle definitions find their texture, how their base64 text is decoded and how
 * skeleton data is cached. Each test that reads files writes them into its own temporary package,
 * and changes the package or the definition between calls to reach the next fallback.
 */
#include <gtest/gtest.h>

#include "KRKit/KRSupport/KRParticleSystemQuad.h"
#include "KRKit/KRSupport/KRSkeletonDataCache.h"
#include "engine/files/PropertyList.h"
#include "engine/render/Texture.h"
#include "tests/support/TestPackage.h"

using namespace engine;

namespace {

TEST(ParticleData, FindsItsTextureBesideTheFileOrWithinIt) {
    const test::TestPackage package;
    Dictionary* definition = Dictionary::create();
    definition->setString("textureFileName", "Particle/x.png");
    // Numbers may arrive as strings; this one is read back as 30.
    definition->setString("maxRadius", "30");
    // A gzipped picture of 2 x 1 pixels.
    const std::string embedded =
        "H4sIAAAAAAACA+sM8HPn5ZLiYmBg4PX0cAkC0kxAzMjBBiS/KNV3ASluTxfH\n"
        "kIo5yT/4WRmUn7L/7DKp2AwUZvB09XNZ55TQBABvP/G8RAAAAA==";
    definition->setString("textureImageData", embedded);
    package.write("Effects/a.plist", plist::serialize(*definition).value());
    package.writePng("Effects/x.png", {4, 4});

    const KRParticleData* data = KRParticleData::create("Effects/a.plist");
    EXPECT_EQ(data->getStartRadius(), 30);
    // Only the last part of the name is used, beside the definition's file, and a picture found
    // there wins over the embedded one. With an empty folder the file is not found and the 2 x 1
    // picture is used.
    EXPECT_EQ(data->getTexture()->getPixelSize(), Size(4, 4));
    EXPECT_EQ(KRParticleData::create(definition, "")->getTexture()->getPixelSize(), Size(2, 1));

    definition->setString("textureImageData", embedded.substr(0, 40));
    // A truncated picture costs only the texture; the data is still created.
    EXPECT_EQ(KRParticleData::create(definition, "Other/")->getTexture(), nullptr);
    EXPECT_NE(KRParticleSystemQuad::create(KRParticleData::create("missing.plist")), nullptr);
    EXPECT_EQ(KRParticleSystemQuad::create(nullptr), nullptr);
}

TEST(ParticleData, Base64SkipsStrangersAndRefusesALeftover) {
    // Characters outside the alphabet are skipped, and padding ends the text. Two or three
    // characters left over still give one or two bytes, but a single one holds just 6 bits, so the
    // whole text is refused.
    const std::pair<const char*, const char*> cases[] = {
        {"TW\nF u", "Man"}, {"TWFuTWE", "ManMa"}, {"TQ==TWFu", "M"}, {"TWFuT", ""}};
    for (const auto& [text, bytes] : cases) EXPECT_EQ(KRParticleData::base64DecodeInPaticle(text), bytes);
}

TEST(SkeletonDataCache, KeepsTheFirstGoodLoadOfEachType) {
    const test::TestPackage package;
    KRSkeletonDataCache* cache = KRSkeletonDataCache::sharedInstance();
    package.write("SpineAnimation/Role/skeleton.json", R"({"name": "Role", "animations": {"Wait": {}}})");
    // The atlas is not there yet. This failure must not be remembered, or the load after writing
    // the atlas would fail too.
    EXPECT_EQ(cache->getSkeletonDataWithType(SkeletonType::Role, 1), nullptr);
    EXPECT_EQ(cache->getSkeletonDataWithType(static_cast<SkeletonType>(3), 1), nullptr);

    package.writeSheet("SpineAnimation/Role/skeleton.atlas", {"Role/head.png"}, {4, 4});
    const RigData* data = cache->getSkeletonDataWithType(SkeletonType::Role, 1.6f);
    ASSERT_NE(data, nullptr);
    // The cache ignores the scale of later requests, so the first successful one fixes it at 1.6.
    EXPECT_EQ(cache->getSkeletonDataWithType(SkeletonType::Role, 2), data);
    EXPECT_EQ(data->getScale(), 1.6f);
}

} // namespace
