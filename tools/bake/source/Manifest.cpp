/*
 * Turns the lines of a manifest into blocks with their variants already expanded. readManifest
 * hands the lines in file order to a ManifestReader: an unindented one opens a block for each
 * variant of its name, an indented one adds pictures to every block that the latest header opened.
 * Parameters flow downwards, from block to picture name to layer, and a value set further down
 * wins. parseLayers needs no reader, only words and a scope.
 */
#include "tools/bake/source/Manifest.h"

#include <algorithm>

#include "tools/bake/Error.h"
#include "tools/bake/Files.h"
#include "tools/bake/source/Variants.h"

namespace bake {
namespace {

struct Keyword {
    BlockKind kind;
    bool hasSourceFile = false;
    bool hasPictures = false;
};

const std::map<std::string_view, Keyword> kKeywords = {
    {"sheet", {.kind = BlockKind::Sheet, .hasPictures = true}},
    {"textures", {.kind = BlockKind::Textures, .hasPictures = true}},
    {"font", {.kind = BlockKind::Font}},
    {"armature", {.kind = BlockKind::Armature, .hasSourceFile = true}},
    {"skeleton", {.kind = BlockKind::Skeleton, .hasSourceFile = true}},
    {"particles", {.kind = BlockKind::Particles, .hasSourceFile = true}},
};

/// The parameters of the scope, and over them those of the words.
Params paramsOver(const Scope& scope, std::span<const std::string> words) {
    // Values are worked out in the scope alone, so a word cannot use a key that another word of
    // the line sets.
    Params params = scope.substitute(parseParams(words));
    // insert leaves existing keys alone, so the words win: size=3 over a scope of size=2 and
    // lang=en gives size=3 and lang=en.
    params.insert(scope.getParams().begin(), scope.getParams().end());
    return params;
}

// A leading slash opts out of the prefix: /ok becomes ok.png, while ok with prefix=a_ becomes
// a_ok.png.
std::string frameName(const Block& sheet, const std::string& name) {
    if (name.starts_with('/')) return name.substr(1) + ".png";
    return textOr(sheet.params, "prefix", stemOf(sheet.name) + "/") + name + ".png";
}

class ManifestReader {
public:
    ManifestReader(const std::string& folder, const Functions& functions, const Params& lists)
        : folder_(folder), functions_(functions), lists_(lists) {}

    void readHeader(const SourceLine& line) {
        auto words = splitWords(line.text);
        const auto keyword = kKeywords.find(words.empty() ? "" : words[0]);
        if (keyword == kKeywords.end()) throw Error("expected sheet, textures, font, armature, skeleton or particles");
        const auto [kind, hasSourceFile, hasPictures] = keyword->second;
        // The name of textures may be left out. An empty one then takes its place, so that the
        // parameters start at index 2 either way, as in "textures scale=2".
        if (kind == BlockKind::Textures && (words.size() == 1 || words[1].find('=') != std::string::npos)) {
            words.insert(words.begin() + 1, "");
        }
        const std::size_t firstParam = hasSourceFile ? 3 : 2;
        if (words.size() < firstParam) throw Error(hasSourceFile ? "expected OUTPUT SOURCE" : "expected a name");

        const std::size_t first = blocks_.size();
        for (const auto& [name, scope] : expandVariants(words[1], Scope(functions_), lists_)) {
            blocks_.push_back({kind, name, line.place, folder_, hasSourceFile ? scope.substitute(words[2]) : "",
                               paramsOver(scope, std::span(words).subspan(firstParam))});
        }
        // A kind without pictures sets this to 0, so an indented line below it is an error instead
        // of joining an earlier sheet.
        openBlocks_ = hasPictures ? blocks_.size() - first : 0;
    }

    void readPicture(const SourceLine& line) {
        if (openBlocks_ == 0) throw Error("a picture belongs under 'sheet' or 'textures'");
        const auto words = splitWords(line.text);
        if (words.size() < 2) throw Error("expected NAME DRAWING");
        for (Block& block : std::span(blocks_).last(openBlocks_)) {
            // Starts from the block's parameters, so two block variants and three picture variants
            // make six pictures, three in each block.
            for (const auto& [name, scope] : expandVariants(words[0], Scope(functions_, block.params), lists_)) {
                block.pictures.push_back({block.kind == BlockKind::Sheet ? frameName(block, name) : name, line.place,
                                          folder_, parseLayers(std::span(words).subspan(1), scope)});
            }
        }
    }

    std::vector<Block> takeBlocks() { return std::move(blocks_); }

private:
    const std::string& folder_;
    const Functions& functions_;
    const Params& lists_;
    std::vector<Block> blocks_;
    /// How many of the last blocks take the indented lines that follow.
    std::size_t openBlocks_ = 0;
};

} // namespace

std::vector<PictureLayer> parseLayers(std::span<const std::string> words, const Scope& scope) {
    std::vector<PictureLayer> layers;
    for (auto start = words.begin();;) {
        // A lone + parts the layers; one at either end, or two in a row, leaves an empty layer and
        // fails here.
        const auto end = std::find(start, words.end(), "+");
        if (start == end) throw Error("expected the name of a drawing");
        layers.push_back({scope.substitute(*start), paramsOver(scope, {start + 1, end})});
        if (end == words.end()) return layers;
        start = end + 1;
    }
}

std::vector<Block> readManifest(const std::string& path, const std::string& folder, const Functions& functions,
                                const Params& lists) {
    ManifestReader reader(folder, functions, lists);
    for (const SourceLine& line : readLines(path)) {
        at(line.place, [&] { line.indented ? reader.readPicture(line) : reader.readHeader(line); });
    }
    return reader.takeBlocks();
}

} // namespace bake
