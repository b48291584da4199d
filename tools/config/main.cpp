// Builds the game's enciphered configuration from the tables and levels in content/.

#include <CLI/CLI.hpp>
#include <filesystem>

#include "Foundation/Config/GameConfig.h"
#include "Foundation/Config/LevelFile.h"
#include "KRKit/Archive/KRKeyedArchiver.h"
#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

fs::path levelFile(const fs::path& folder, int level) {
    return folder / levelFileName(level);
}

/// Lays the lists out as GameConfig looks for them in a package. Every level must have its file.
bool stageLists(const fs::path& content, const fs::path& staging) {
    // The old Config folder has to go first: fs::copy throws on a file that already exists, so a
    // second run with the same staging folder would fail, and lists since removed from content/
    // would linger.
    const fs::path levels = staging / "Config/Levels";
    fs::remove_all(staging / "Config");
    fs::create_directories(levels);
    fs::copy(content / "tables", staging / "Config");
    fs::copy(content / "levels", levels);

    // Gathers every missing level before failing, so that one run names them all.
    std::string missing;
    for (int level = 1; level <= kLevelCount; ++level) {
        if (!fs::exists(levelFile(levels, level))) missing += format(" %d", level);
    }
    if (!missing.empty()) log("tarnwick-config: these levels have no file in content/levels:%s", missing.c_str());
    return missing.empty();
}

bool buildArchive(const fs::path& staging, const fs::path& package) {
    FileSystem& files = FileSystem::shared();
    // Both roots point at the staging folder before GameConfig is first asked for, so the staged
    // lists serve as its package and the archive is built beside them. The finished archive is
    // then copied from the writable path into the real package.
    files.setPackageRoot(staging);
    if (!files.setWritablePath(staging) || !GameConfig::sharedGameConfig()->encryptGameCfg()) return false;

    const fs::path target = package / GameConfig::kArchiveInPackage;
    return files.makeFolder(target.parent_path()) &&
           korvane::KRKeyedArchiver::copyFileWithPosixWay(files.getWritablePath() + GameConfig::kBuiltArchive, target);
}

/// The lists that the game falls back on when it cannot read the archive.
void copyFallbackLists(const fs::path& content, const fs::path& package) {
    fs::create_directories(package / "Config");
    for (const char* list : {"LevelPoints.plist", "Product.plist", "DailyBonus.plist"}) {
        // Overwriting lets the tool run again on a package that already has these lists.
        fs::copy_file(content / "tables" / list, package / "Config" / list, fs::copy_options::overwrite_existing);
    }
}

} // namespace

// The function try block turns what the filesystem calls throw, such as a missing tables/ folder,
// into a logged message and a failing exit code. CLI11_PARSE deals with bad options itself and
// returns from main.
int main(int argc, char** argv) try {
    fs::path content;
    fs::path staging;
    fs::path package;
    CLI::App app{"Builds the configuration of Tarnwick's package."};
    app.add_option("--content", content, "Holds tables/ and levels/")->required()->check(CLI::ExistingDirectory);
    app.add_option("--staging", staging, "A scratch folder")->required();
    app.add_option("--package", package, "Receives the configuration")->required();
    CLI11_PARSE(app, argc, argv);

    // The order matters: the archive is built from the staged lists, and a failure in either step
    // returns before the fallback lists are copied.
    if (!stageLists(content, staging) || !buildArchive(staging, package)) return EXIT_FAILURE;
    copyFallbackLists(content, package);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    log("%s", error.what());
    return EXIT_FAILURE;
}
