#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake::sound {

inline constexpr int kSampleRate = 44100;

/// One key press. Times here are in seconds.
struct Note {
    double start = 0;
    double length = 0;
    int key = 0;
    int velocity = 0;
};

/// What one instrument of the sound font plays.
struct Part {
    bool drums = false;
    /// General MIDI program, counted from 0.
    int program = 0;
    double gainDb = 0;
    /// -1 is left, 1 right.
    double pan = 0;
    std::vector<Note> notes;
};

/// One synthesized sound: a tone or a band of noise that glides from one frequency to another and dies away.
struct Sweep {
    bool noise = false;
    double start = 0;
    double length = 0;
    double attack = 0;
    double fromHz = 0;
    double toHz = 0;
    double gainDb = 0;
    /// Tones: strength of the overtones; 0 is a sine.
    double bright = 0;
    /// Noise: narrowness of the band.
    double q = 1;
    /// Tremolo rate in Hz; 0 for none.
    double flutter = 0;
};

/// A parsed score. The language is described in docs/content.md.
struct Score {
    std::vector<Part> parts;
    std::vector<Sweep> sweeps;
    double length = 0;
    bool loops = false;
    double loudnessDb = -20;
    /// Share of reverberation on the parts, 0 to 1.
    double room = 0.3;
};

/// Why a score cannot be baked. `line` is 0 when no single line is to blame.
struct ScoreError : std::runtime_error {
    explicit ScoreError(const std::string& reason, int line = 0) : std::runtime_error(reason), line(line) {}
    int line;
};

/// Throws ScoreError.
Score parseScore(std::string_view text);

} // namespace bake::sound
