/*
 * Fills the test's data folder with files and makes it the engine's package root, so that engine
 * code loads them as it would load baked ones. Each write makes the folder of its file first.
 */
#include "tests/support/TestPackage.h"

#include <gtest/gtest.h>
#include <algorithm>

#include "engine/files/FileSystem.h"
#include "engine/files/PackedTexture.h"
#include "engine/files/SpriteSheet.h"
#include "engine/render/ImageFile.h"
#include "tests/support/TestFolders.h"

using namespace engine;

namespace test {
namespace {

Image whiteImage(Size pixels) {
    Image image(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    // Fills alpha as well, so the picture is opaque.
    std::ranges::fill(image.pixels, 255);
    return image;
}

std::string preparePath(const std::string& name) {
    FileSystem::shared().makeFolder(dataFolder() + folderOf(name));
    return dataFolder() + name;
}

} // namespace

TestPackage::TestPackage() {
    FileSystem::shared().setPackageRoot(dataFolder());
}

void TestPackage::write(const std::string& name, const std::string& bytes) const {
    // A failed assertion leaves only this function; the calling test is marked as failed but runs
    // on.
    ASSERT_TRUE(FileSystem::shared().write(preparePath(name), bytes));
}

void TestPackage::writePng(const std::string& name, Size pixels) const {
    ASSERT_TRUE(savePng(whiteImage(pixels), preparePath(name)));
}

void TestPackage::writeSheet(const std::string& name, const std::vector<std::string>& frames, Size pixels) const {
    const std::string texture = name.substr(0, name.rfind('.')) + ".pvr.ccz";
    // The sheet names its texture without the folder: "ui/a.plist" refers to "a.pvr.ccz", written
    // as "ui/a.pvr.ccz".
    SpriteSheet sheet{texture.substr(folderOf(name).size())};
    // Every frame shows the same area, the whole texture.
    for (const std::string& frame : frames) sheet.frames.push_back({frame, {{{}, pixels}, {}, pixels}});
    write(name, sheet.serialize());
    write(texture, PackedTexture::serialize(whiteImage(pixels), pixels, std::nullopt));
}

} // namespace test
