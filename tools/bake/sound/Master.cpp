#include <algorithm>
#include <numbers>

#include "tools/bake/sound/Mix.h"

namespace bake::sound {
namespace {

/// Leaves room for the music and several effects to sound at once.
constexpr double kCeilingDb = -5;
/// About the time over which the ear sums a short sound.
constexpr double kLoudnessWindow = 0.1;
/// Long enough to prevent a click, too short to hear.
constexpr double kEdge = 0.002;

std::vector<float> monoOf(const Mix& mix) {
    std::vector<float> mono(mix.size() / 2);
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = (mix[2 * i] + mix[2 * i + 1]) / 2;
    return mono;
}

void removeBelow(double hertz, std::vector<float>& mono) {
    const double rate = 2 * std::numbers::pi * hertz / kSampleRate;
    double low = 0;
    for (float& sample : mono) {
        low += rate * (sample - low);
        sample -= static_cast<float>(low);
    }
}

/// The RMS of the loudest window. Deep bass counts for little, as it does for the ear.
double loudnessOf(std::vector<float> mono, std::size_t window) {
    removeBelow(100, mono);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < mono.size(); ++i) {
        energy += mono[i] * mono[i];
        if (i >= window) energy -= mono[i - window] * mono[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

/// Fades in the first `count` samples from `first`; reverse iterators fade out.
template <class Iterator>
void fade(Iterator first, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, ++first) {
        *first *= static_cast<float>((1 - std::cos(std::numbers::pi * i / count)) / 2);
    }
}

void setLoudness(std::vector<float>& samples, double measured, double wantedDb) {
    if (measured < 1e-6) throw ScoreError("the score is silent");
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    const double gain = std::min(amplitudeOf(wantedDb) / measured, amplitudeOf(kCeilingDb) / peak);
    for (float& sample : samples) sample *= static_cast<float>(gain);
}

} // namespace

std::vector<float> master(const Score& score, Mix mix) {
    const std::size_t frames = framesIn(score.length);
    if (score.loops) {
        for (std::size_t i = 2 * frames; i < mix.size(); ++i) mix[i % (2 * frames)] += mix[i];
        mix.resize(2 * frames);
        // An MP3 is coded as if silence lay on both sides of it, so the ends must meet at zero.
        fade(mix.begin(), 2 * framesIn(kEdge));
        fade(mix.rbegin(), 2 * framesIn(kEdge));
        setLoudness(mix, loudnessOf(monoOf(mix), frames), score.loudnessDb);
        return mix;
    }
    std::vector<float> mono = monoOf(mix);
    mono.resize(frames);
    removeBelow(25, mono);
    fade(mono.begin(), framesIn(kEdge));
    fade(mono.rbegin(), frames / 3);
    setLoudness(mono, loudnessOf(mono, framesIn(kLoudnessWindow)), score.loudnessDb);
    return mono;
}

} // namespace bake::sound
