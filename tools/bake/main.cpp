/*
 * The command line of the baker: it parses one subcommand, then either brings a package up to date
 * or draws a preview into a PNG file. Faults of single jobs come back in the report and are
 * printed one by one; whatever is thrown reaches the handler of main. Both ways lead to exit
 * status 1.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include <unistd.h>
#include <CLI/CLI.hpp>

#include "BakerVersion.h"
#include "tools/bake/Files.h"
#include "tools/bake/package/Baker.h"
#include "tools/bake/package/Cache.h"
#include "tools/bake/picture/Typesetter.h"
#include "tools/bake/preview/Preview.h"

namespace {

/// One line that rewrites itself on a terminal; a line for every tenth of the work in a log.
void showProgress(std::size_t done, std::size_t total, const std::string& output) {
    // Returns to the start of the line and clears it, so only the last job ends the line.
    if (isatty(STDOUT_FILENO)) {
        std::printf("\r\033[KBaking [%zu/%zu] %s%s", done, total, output.c_str(), done == total ? "\n" : "");
    } else if (done * 10 / total != (done - 1) * 10 / total) {
        std::printf("Baking [%zu/%zu] %s\n", done, total, output.c_str());
    }
    // A line without a newline would otherwise wait in the buffer.
    std::fflush(stdout);
}

int bakeInto(const std::string& package, const std::string& content) {
    // Every package comes of manifests. A folder with none is not the content: baking it would remove every file of
    // the package that an earlier bake made.
    const std::vector<std::string> names = bake::listFiles(content);
    if (std::ranges::none_of(names, [](const std::string& name) { return name.ends_with(".bake"); })) {
        std::fprintf(stderr, "error: %s holds no manifest (a .bake file), so it is not the content\n", content.c_str());
        return 1;
    }
    const bake::BakeReport report = bake::bakePackage(
        {content, package, bake::Cache::defaultFolder(), kBakerVersion + bake::describeFonts(), showProgress});
    // Failed jobs are not counted as done, so the progress line may still be open; this ends it
    // before the errors.
    if (!report.errors.empty() && isatty(STDOUT_FILENO)) std::puts("");
    for (const std::string& error : report.errors) std::fprintf(stderr, "error: %s\n", error.c_str());
    return report.errors.empty() ? 0 : 1;
}

/// The content of the checkout that this program was built in.
std::string defaultContentFolder() {
    std::error_code unknown;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", unknown);
    // The path is given from the working directory where that is possible, and the help shows it
    // as the default.
    return std::filesystem::proximate(program.parent_path() / TARNWICK_CONTENT_FROM_PROGRAM, unknown).string();
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App app("Bakes Tarnwick's content into its package, and draws previews. See docs/content.md.");
    // Subcommands inherit fallthrough when they are added, so it has to be set before them. It
    // lets --content stand after the subcommand's name too.
    app.require_subcommand(1)->fallthrough();
    std::string content = defaultContentFolder();
    app.add_option("--content", content, "The folder of the sources")->capture_default_str();

    // Shared by all subcommands, of which exactly one runs: the package folder for one, the PNG
    // file for the others.
    std::string output;
    CLI::App* package = app.add_subcommand("package", "Bring a package up to date");
    package->add_option("folder", output)->required();

    std::vector<std::string> subjects;
    bake::PreviewOptions options;
    CLI::App* show = app.add_subcommand("show", "Draw a contact sheet");
    show->add_option("patterns", subjects, "Manifests, or patterns for frames, sheets, fonts and animations")
        ->required();
    show->add_option("--animation", options.animations, "Only the animations that match this pattern");
    CLI::App* draw = app.add_subcommand("draw", "Draw pictures that need be in no manifest");
    draw->add_option("lines", subjects, "'DRAWING key=value... + DRAWING key=value...'")->required();
    draw->add_option("--in", options.folder, "The folder of the drawings, within the content");
    for (CLI::App* preview : {show, draw}) {
        preview->add_option("-o,--output", output, "The PNG file to write")->required();
        preview->add_option("--lang", options.language, "One language only");
        preview->add_option("--zoom", options.zoom)->check(CLI::Range(0.05, 16.0));
        preview->add_option("--on", options.background, "The colour behind the pictures");
    }
    CLI11_PARSE(app, argc, argv);

    // Paths are made by appending names to this folder, so it must end in a slash.
    if (!content.ends_with('/')) content += '/';
    if (*package) return bakeInto(output, content);
    // The picture is complete before the file is touched, so a preview that throws leaves an older
    // file as it was.
    bake::writeFile(output,
                    (*show ? bake::showMatches : bake::drawLines)(bake::Content(content), subjects, options).toPng());
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return 1;
}
