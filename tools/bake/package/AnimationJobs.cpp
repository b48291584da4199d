/*
 * Checks rigs and particle effects against the rest of the content and makes the jobs that put
 * their text into the package. Parameters of the manifest are filled in first, then the text is
 * parsed, and then the sheets, frames or textures that it names are looked up among the blocks.
 * Any fault becomes an Error led by the manifest's place and the source's path. The checked text
 * is both the description of a job and its output.
 */
#include <algorithm>

#include "engine/files/FileSystem.h"
#include "engine/files/ParticleSettings.h"
#include "engine/files/PropertyList.h"
#include "tools/bake/Error.h"
#include "tools/bake/Files.h"
#include "tools/bake/package/Jobs.h"

namespace bake {
namespace {

constexpr std::string_view kParameterOpening = "${";

std::string sourcePathOf(const Content& content, const Block& block) {
    return content.getFolder() + block.folder + block.sourceFile;
}

std::string substitute(const Content& content, const Block& block, std::string_view text) {
    // A lone brace is ordinary text in JSON, so a parameter opens with two characters here.
    return Scope(content.getFunctions(), block.params).substitute(text, kParameterOpening);
}

const Block& findSheet(const Content& content, const std::string& file) {
    for (const Block& block : content.getBlocks()) {
        if (block.kind == BlockKind::Sheet && sheetFileOf(block) == file) return block;
    }
    // Fails the bake of a rig that names a sheet no manifest makes, before the game could miss it.
    throw Error("no manifest makes the sheet " + file);
}

const PictureRecipe& findFrame(const std::vector<const Block*>& sheets, const std::string& name) {
    // The sheets are searched in the order given, so the first one wins when two have a frame of
    // the same name.
    for (const Block* sheet : sheets) {
        const auto found = std::ranges::find(sheet->pictures, name, &PictureRecipe::name);
        if (found != sheet->pictures.end()) return *found;
    }
    throw Error("none of its sheets has the frame " + name);
}

bool hasTexture(const Content& content, const std::string& name) {
    return std::ranges::any_of(content.getBlocks(), [&](const Block& block) {
        // Only blocks of textures count; a frame of that name within a sheet does not.
        return block.kind == BlockKind::Textures && std::ranges::count(block.pictures, name, &PictureRecipe::name) > 0;
    });
}

/// The source is a property list, or else lines of key=value words of which the last of a key holds.
const engine::Dictionary* readParticles(const Content& content, const Block& block, const std::string& path) {
    if (path.ends_with(".plist")) {
        const auto* list = engine::plist::parse(substitute(content, block, readFile(path)), path);
        // A property list may hold something other than a dictionary at its root; the cast then
        // gives null.
        const auto* definition = dynamic_cast<const engine::Dictionary*>(list);
        if (!definition) throw Error("not a property list with a dictionary");
        return definition;
    }
    auto* definition = engine::Dictionary::create();
    for (const SourceLine& line : readLines(path)) {
        // Parameters are filled in before the line is split, so one value can bring in several
        // words. The line's own place goes into the message here, and the caller adds the manifest
        // in front.
        const Params params =
            at(line.place, [&] { return parseParams(splitWords(substitute(content, block, line.text))); });
        for (const auto& [key, value] : params) definition->setString(key, value);
    }
    return definition;
}

std::string checkParticles(const Content& content, const Block& block) {
    const std::string path = sourcePathOf(content, block);
    return at(block.place + ": " + path, [&] {
        const engine::Dictionary* definition = readParticles(content, block, path);
        const auto settings = engine::ParticleSettings::from(definition);
        if (const std::string fault = settings.findFault(); !fault.empty()) throw Error(fault);
        // The name in the settings is resolved with the folder of the effect's output, not that of
        // its source.
        const std::string texture = engine::particleTexturePath(settings.textureFileName, engine::folderOf(block.name));
        if (!hasTexture(content, texture)) throw Error("no manifest makes the texture " + texture);
        return engine::plist::serialize(*definition).value();
    });
}

/// Puts a text beside the pictures of each resolution.
Job textJob(const Block& block, const std::function<std::string()>& getText) {
    // The text serves as the description from which the baker makes its key, so a changed source
    // or parameter gives a new key, and a fault shows up even before baking. When the job is baked
    // the text is made again, once for each resolution, to match the number of outputs.
    return {block.place, inEachResolution({block.name}), getText,
            [getText] { return std::vector(std::size(kResolutions), getText()); }};
}

} // namespace

CheckedRig checkRig(const Content& content, const Block& block) {
    const std::string path = sourcePathOf(content, block);
    return at(block.place + ": " + path, [&] {
        const std::string json = substitute(content, block, readFile(path));
        std::string fault;
        const auto rig = engine::parseRig(json, block.name, fault);
        if (!rig) throw Error(fault);

        std::vector<const Block*> sheets;
        for (const std::string& sheet : rig->sheets) sheets.push_back(&findSheet(content, sheet));
        CheckedRig checked{json, *rig};
        // The recipes are in the order of the rig's images, so an index into one list fits the
        // other.
        for (const std::string& image : rig->images) checked.images.push_back(findFrame(sheets, image));
        return checked;
    });
}

Job rigJob(const Content& content, const Block& rig) {
    // The job refers to the content and the block without owning them; both must outlive it.
    return textJob(rig, [&] { return checkRig(content, rig).json; });
}

Job particlesJob(const Content& content, const Block& particles) {
    return textJob(particles, [&] { return checkParticles(content, particles); });
}

} // namespace bake
