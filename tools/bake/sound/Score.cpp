/*
 * Reads a score line by line into parts with notes and into sweeps. parseScore splits each line
 * into words and hands them to a Parser, whose state carries over from line to line: tempo, bar,
 * phrases and the position in the current part. Beats become seconds as soon as a line is read, so
 * a tempo holds only for the lines below it. Every problem is thrown as a ScoreError, and those
 * found within a line get its number.
 */
#include "tools/bake/sound/Score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <span>
#include <sstream>

namespace bake::sound {
namespace {

using Words = std::span<const std::string>;

// Each part takes a synthesizer channel of its own, and FluidSynth has 16 by default.
constexpr std::size_t kMaxParts = 16;
// Added to the velocity of notes on a bar line. The velocity option stops at 119, so that 119 + 8
// still fits MIDI's 127.
constexpr int kDownbeatAccent = 8;

// Empty pieces in the middle are kept, but a separator at the very end adds none: "C4+" gives just
// "C4".
std::vector<std::string> piecesOf(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

double numberIn(std::string_view text, double lowest, double highest) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The number must fill the whole text, so "1.5x" is refused.
    if (error != std::errc() || end != text.end()) throw ScoreError("\"" + std::string(text) + "\" is not a number");
    // Written as a negation so that "nan", which from_chars accepts, fails as well. Both limits
    // are allowed.
    if (!(value >= lowest && value <= highest)) throw ScoreError(std::string(text) + " is out of range");
    return value;
}

// Looks at the first letter only; keyOf checks the rest.
bool isNoteName(std::string_view text) {
    return !text.empty() && text[0] >= 'A' && text[0] <= 'G';
}

/// The MIDI key of "C4", "F#5" or "Bb3". Drums go by their bare key numbers.
int keyOf(std::string_view text) {
    if (!isNoteName(text)) return static_cast<int>(numberIn(text, 0, 127));
    // Semitones above C, for the letters from A to G. The octave number changes at C, which is why
    // A and B are the high ones.
    constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};
    const int shift = text.substr(1).starts_with('#') ? 1 : text.substr(1).starts_with('b') ? -1 : 0;
    const int octave = static_cast<int>(numberIn(text.substr(shift ? 2 : 1), 0, 8));
    // "F#5" gives 12 * 6 + 5 + 1 = 78 and "Bb3" gives 12 * 4 + 11 - 1 = 58. Names reach from 11 to
    // 120, so they stay within MIDI's keys.
    return 12 * (octave + 1) + kSemitones[text[0] - 'A'] + shift;
}

double hertzOf(std::string_view text) {
    // Key 69 is A4 at 440 Hz, and 12 keys double the pitch: "A5" is key 81 and gives 880.
    return isNoteName(text) ? 440 * std::exp2((keyOf(text) - 69) / 12.0) : numberIn(text, 20, 12000);
}

/// The name=value words of a line. Each is taken once, so that a misspelt one is left over and reported.
class Options {
public:
    explicit Options(Words words) {
        for (const auto& word : words) {
            const auto equals = word.find('=');
            if (equals == std::string::npos) throw ScoreError("expected name=value, found \"" + word + "\"");
            // If a name comes twice, the last value counts.
            values_[word.substr(0, equals)] = word.substr(equals + 1);
        }
    }

    double take(const std::string& name, double fallback, double lowest, double highest) {
        // Extracting removes the entry, which is how expectNoMore can tell what nobody asked for.
        // The fallback is not checked against the range.
        const auto entry = values_.extract(name);
        return entry ? numberIn(entry.mapped(), lowest, highest) : fallback;
    }

    // Must come after the last take, or valid options would be reported as unknown.
    void expectNoMore() const {
        if (!values_.empty()) throw ScoreError("unknown option \"" + values_.begin()->first + "\"");
    }

private:
    std::map<std::string, std::string> values_;
};

class Parser {
public:
    void read(const std::string& command, Words words) {
        if (words.empty()) throw ScoreError("\"" + command + "\" needs a value");
        if (command == "part") return beginPart(words[0], Options(words.subspan(1)));
        if (command == "play") return play(words);
        if (command == "phrase") return definePhrase(words[0], words.subspan(1));
        if (command == "tone" || command == "noise") {
            return addSweep(command == "noise", words[0], Options(words.subspan(1)));
        }
        // The commands that are left take exactly one value.
        if (words.size() > 1) throw ScoreError("unexpected \"" + words[1] + "\" after \"" + command + "\"");
        set(command, words[0]);
    }

    Score finish() {
        // Every accepted length is above 0, so 0 means that none was given.
        if (score_.length == 0) throw ScoreError("the score has neither \"length\" nor \"loop\"");
        return std::move(score_);
    }

private:
    /// How the current part is played, and how far it has got.
    struct Player {
        // Start and step are in seconds. Hold is a factor on a note's length: 0.95 leaves a short
        // gap before the next note.
        double start = 0;
        double step = 1;
        double hold = 1;
        int transpose = 0;
        int velocity = 0;
        // Steps played since the part began, kept as a count so that bar lines do not depend on
        // the step's duration.
        double steps = 0;
    };

    void set(const std::string& name, const std::string& value) {
        if (name == "tempo") {
            // Seconds per beat: a tempo of 120 gives 0.5, and a "length 8" below it lasts 4
            // seconds.
            beat_ = 60 / numberIn(value, 20, 400);
        } else if (name == "bar") {
            stepsPerBar_ = numberIn(value, 1, 64);
        } else if (name == "length" || name == "loop") {
            score_.length = beat_ * numberIn(value, 0.02, 600);
            score_.loops = name == "loop";
        } else if (name == "loudness") {
            score_.loudnessDb = numberIn(value, -60, -6);
        } else if (name == "room") {
            score_.room = numberIn(value, 0, 1);
        } else {
            throw ScoreError("unknown command \"" + name + "\"");
        }
    }

    void beginPart(const std::string& instrument, Options options) {
        if (score_.parts.size() == kMaxParts) throw ScoreError("too many parts");
        Part& part = score_.parts.emplace_back();
        part.drums = instrument == "drums";
        // Instruments count from 1 in the score and from 0 in MIDI.
        if (!part.drums) part.program = static_cast<int>(numberIn(instrument, 1, 128)) - 1;
        part.gainDb = options.take("gain", 0, -60, 0);
        part.pan = options.take("pan", 0, -1, 1);
        // Replaces the whole player, so the new part begins at step 0 and takes over nothing from
        // the one before.
        player_ = {.start = beat_ * options.take("at", 0, 0, 600),
                   .step = beat_ * options.take("step", 1, 0.005, 16),
                   .hold = options.take("hold", 0.95, 0.05, 64),
                   .transpose = static_cast<int>(options.take("transpose", 0, -48, 48)),
                   .velocity = static_cast<int>(options.take("velocity", 84, 1, 127 - kDownbeatAccent))};
        options.expectNoMore();
    }

    std::vector<std::string> expand(Words words) const {
        std::vector<std::string> expanded;
        for (const auto& word : words) {
            if (!word.starts_with('$')) {
                expanded.push_back(word);
                continue;
            }
            const auto phrase = phrases_.find(word.substr(1));
            if (phrase == phrases_.end()) throw ScoreError("unknown phrase \"" + word + "\"");
            expanded.insert(expanded.end(), phrase->second.begin(), phrase->second.end());
        }
        return expanded;
    }

    // Phrases are stored fully expanded. After "phrase a C4 E4", the line "phrase b $a G4" stores
    // C4 E4 G4. A phrase can thus use only those defined above it, and redefining one leaves
    // earlier uses as they were.
    void definePhrase(const std::string& name, Words words) { phrases_[name] = expand(words); }

    // The remainder is the distance to the nearest bar line, on either side, and the tolerance
    // absorbs rounding: ten steps of 0.1 add up to slightly less than 1. Without a "bar" no
    // position counts, so there are no accents and "|" is an error.
    bool onBarLine() const { return stepsPerBar_ > 0 && std::abs(std::remainder(player_.steps, stepsPerBar_)) < 1e-6; }

    void play(Words words) {
        if (score_.parts.empty()) throw ScoreError("\"play\" needs a \"part\" before it");
        for (const auto& word : expand(words)) {
            if (word == "|") {
                if (!onBarLine()) throw ScoreError("a bar does not add up");
                continue;
            }
            const auto colon = word.find(':');
            // "C4+E4:2" lasts two steps; without a colon it is one.
            const double steps = colon == std::string::npos ? 1 : numberIn(word.substr(colon + 1), 0.01, 4096);
            const std::string chord = word.substr(0, colon);
            if (chord != "-") {
                for (const auto& name : piecesOf(chord, '+')) addNote(keyOf(name), steps);
            }
            // Moves on only after the whole chord, so its notes start together. A rest, "-", does
            // nothing but this.
            player_.steps += steps;
        }
    }

    void addNote(int key, double steps) {
        // At a step of 0.25 seconds, a note after three steps starts 0.75 seconds into the part.
        const double start = player_.start + player_.steps * player_.step;
        // Only the start is checked: a note may last beyond the end of the score.
        expectInside(start);
        score_.parts.back().notes.push_back({.start = start,
                                             .length = steps * player_.step * player_.hold,
                                             .key = std::clamp(key + player_.transpose, 0, 127),
                                             .velocity = player_.velocity + (onBarLine() ? kDownbeatAccent : 0)});
    }

    void addSweep(bool noise, const std::string& glide, Options options) {
        // A single pitch is both front and back, so the sweep stays level.
        const auto pitches = piecesOf(glide, '>');
        if (pitches.size() > 2) throw ScoreError("a glide has two ends");
        // "bright" is taken only for tones and "q" only for noises, so the wrong one is left over
        // and reported below.
        const Sweep sweep{.noise = noise,
                          .start = beat_ * options.take("at", 0, 0, 600),
                          .length = beat_ * options.take("for", 0.1, 0.005, 60),
                          .attack = beat_ * options.take("attack", 0.004, 0.001, 60),
                          .fromHz = hertzOf(pitches.front()),
                          .toHz = hertzOf(pitches.back()),
                          .gainDb = options.take("gain", 0, -60, 12),
                          .bright = noise ? 0 : options.take("bright", 0, 0, 1),
                          .q = noise ? options.take("q", 1.5, 0.5, 40) : 1,
                          .flutter = options.take("flutter", 0, 0, 200)};
        options.expectNoMore();
        if (sweep.attack >= sweep.length) throw ScoreError("the attack is longer than the sound");
        expectInside(sweep.start);
        score_.sweeps.push_back(sweep);
    }

    void expectInside(double start) const {
        // While no length is set, even a start at 0 fails, so "length" or "loop" must come before
        // the first note or sweep.
        if (start >= score_.length - 1e-6) throw ScoreError("this starts after the \"length\" or \"loop\" given above");
    }

    Score score_;
    Player player_;
    std::map<std::string, std::vector<std::string>> phrases_;
    double beat_ = 1;
    double stepsPerBar_ = 0;
};

} // namespace

Score parseScore(std::string_view text) {
    Parser parser;
    int lineNumber = 0;
    for (const auto& line : piecesOf(std::string(text), '\n')) {
        // Blank lines and comments count too, which keeps the numbers true to the text.
        ++lineNumber;
        std::vector<std::string> words;
        std::istringstream stream(line);
        // A "#" starts a comment only at the beginning of a word, so "F#5" remains a note.
        for (std::string word; stream >> word && !word.starts_with('#');) words.push_back(word);
        if (words.empty()) continue;
        try {
            parser.read(words[0], Words(words).subspan(1));
        } catch (const ScoreError& error) {
            throw ScoreError(error.what(), lineNumber);
        }
    }
    // Runs outside the try block, because a missing length belongs to no single line.
    return parser.finish();
}

} // namespace bake::sound
