// Makes, checks and tunes the campaign's levels.

#include <CLI/CLI.hpp>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <thread>

#include "engine/core/Log.h"
#include "tools/levels/Campaign.h"
#include "tools/levels/Play.h"
#include "tools/levels/Scratch.h"

namespace fs = std::filesystem;

namespace {

// Without `--only` this stays the whole campaign with `isGiven` false. Typing out the whole
// campaign still sets `isGiven`, so a run counts as partial by the option's presence and not by
// its bounds.
struct Range {
    int first = 1;
    int last = kLevelCount;
    bool isGiven = false;
};

/// The whole of `text` is a number, so that "3x" is not level 3.
bool parseNumber(std::string_view text, int& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size();
}

// Reads "7" as 7 to 7 and "30-60" as 30 to 60. In "-5" the text before the dash is empty, and in
// "30-" the text after it, and from_chars rejects empty text; "60-30" fails the test of order.
// `range` may be half written when this returns false, so it must not be used then.
bool parseRange(const std::string& text, Range& range) {
    const std::size_t dash = text.find('-');
    if (!parseNumber(std::string_view(text).substr(0, dash), range.first)) return false;
    range.last = range.first;
    if (dash != std::string::npos && !parseNumber(std::string_view(text).substr(dash + 1), range.last)) return false;
    range.isGiven = true;
    return range.first >= 1 && range.first <= range.last && range.last <= kLevelCount;
}

/// Each worker is a process of the whole game with two pipes to it; far more of them than cores only costs memory, and
/// a few hundred run out of descriptors.
constexpr int kMostJobs = 256;

} // namespace

int main(int argc, char** argv) try {
    CLI::App app{"Makes, checks and tunes Tarnwick's levels."};
    app.require_subcommand(1);
    Options options{.folder = LEVELS_DIR, .docs = DOCS_DIR};
    // CLI11 keeps references to the variables bound to options and fills them during the parse, so
    // they have to outlive it.
    std::string only;
    std::string frameText =
        engine::format("%dx%d", static_cast<int>(kDefaultFrameSize.width), static_cast<int>(kDefaultFrameSize.height));
    const auto addCommon = [&](CLI::App* command) {
        command->add_option("--levels", options.folder, "The folder of Level_N.plist")
            ->check(CLI::ExistingDirectory)
            ->capture_default_str();
        command->add_option("--only", only, "A level or a range of them, such as 30-60");
        command->add_option("--jobs", options.jobs, "Games at once")
            ->check(CLI::Range(1, kMostJobs))
            ->capture_default_str();
        command->add_option("--size", frameText, "The frame that every game is played on, in pixels")
            ->capture_default_str();
    };
    // hardware_concurrency may return 0 when the count is unknown. The default is set before the
    // first `addCommon` call because capture_default_str copies the value for the help text at
    // that moment.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    options.jobs = static_cast<int>(cores);

    CLI::App* generate = app.add_subcommand("generate", "Write the levels that are not made by hand");
    addCommon(generate);
    generate->add_option("--seed", options.seed, "Seed of the campaign")->capture_default_str();

    CLI::App* check = app.add_subcommand("check", "Hold every level to the rules, and have the bot win each");
    addCommon(check);

    CLI::App* tune = app.add_subcommand("tune", "Set shots and star scores from the bot's play");
    addCommon(tune);
    // A share of 32 games is about eight points either way, as far as one shot moves many levels.
    int tuneGames = 128;
    // Bound to a variable of its own because `options.games` holds the default that measure and
    // plot show and use; the count is copied over once tune is known to be the command.
    tune->add_option("--games", tuneGames, "Games of each level for each measure")
        ->check(CLI::Range(1, kMostGames))
        ->capture_default_str();

    CLI::App* measure = app.add_subcommand(
        "measure", "Print each level's share of wins on the plot's seeds, and the scores and stars of those wins");
    addCommon(measure);
    measure->add_option("--games", options.games, "Games of each level")
        ->check(CLI::Range(1, kMostGames))
        ->capture_default_str();

    CLI::App* plot = app.add_subcommand("plot", "Draw the win rate by level and a sheet of layouts into docs/");
    addCommon(plot);
    plot->add_option("--games", options.games, "Games of each level")
        ->check(CLI::Range(1, kMostGames))
        ->capture_default_str();
    plot->add_option("--docs", options.docs, "Where the pictures go")->capture_default_str();

    std::string dataFolder;
    CLI::App* serve = app.add_subcommand("serve", "Play the games that come in on standard input (for the others)");
    serve->add_option("--data", dataFolder, "Folder of the save")->required();
    serve->add_option("--size", frameText, "The frame in pixels");
    // An empty group name hides the command from the help.
    serve->group("");
    // Returns from main on a bad command line, and also after `--help`, with the exit code that
    // CLI11 chooses.
    CLI11_PARSE(app, argc, argv);

    Range range;
    if (!only.empty() && !parseRange(only, range)) {
        std::cerr << "--only wants a level or a range within 1-" << kLevelCount << "\n";
        return EXIT_FAILURE;
    }
    options.first = range.first;
    options.last = range.last;
    options.isPartial = range.isGiven;

    try {
        options.frame = parseFrameSize(frameText);
        // A worker leaves before `catchSignals`, so it keeps the signal handling it was started
        // with.
        if (*serve) return serveGames(dataFolder, options.frame);
        scratch::catchSignals();
        if (*generate) return generateLevels(options);
        if (*check) return checkLevels(options);
        if (*tune) {
            options.games = tuneGames;
            return tuneLevels(options);
        }
        if (*measure) return measureLevels(options);
        // `require_subcommand(1)` lets exactly one command through, so the one left here is plot.
        return plotLevels(options);
    } catch (const std::exception& error) {
        // An Interrupted thrown under a Hold does not get this far, since the last Hold to unwind
        // ends the process by the signal.
        std::cerr << "tarnwick-levels: " << error.what() << "\n";
        return EXIT_FAILURE;
    }
} catch (const std::exception& error) {
    // Setting the commands up throws only on a mistake in them.
    std::cerr << "tarnwick-levels: " << error.what() << "\n";
    return EXIT_FAILURE;
}
