#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "tools/bake/sound/Score.h"

namespace bake::sound {

/// Stereo samples at kSampleRate, left and right in turn; full scale is 1.
using Mix = std::vector<float>;

inline std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

inline double amplitudeOf(double decibels) {
    return std::pow(10.0, decibels / 20);
}

/// Plays the score's parts on the sound font, from the start of `mix` to its end. Throws ScoreError.
void addParts(const Score& score, Mix& mix);

/// Synthesizes the score's tones and noises.
void addSweeps(const Score& score, Mix& mix);

/// Turns a mix into what is stored, at the score's length and loudness: a mono effect that fades out, or a stereo
/// loop whose beginning holds what rings on past its end. Throws ScoreError.
std::vector<float> master(const Score& score, Mix mix);

} // namespace bake::sound
