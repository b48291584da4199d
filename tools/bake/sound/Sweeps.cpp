#include <algorithm>
#include <numbers>
#include <random>

#include "tools/bake/sound/Mix.h"

namespace bake::sound {
namespace {

constexpr double kPi = std::numbers::pi;

/// Makes a sweep of gain 0 about as loud as a note of a part.
constexpr double kLevel = 0.25;

/// A sine with a few overtones, none of them high enough to alias.
class Oscillator {
public:
    double next(double hertz, double bright) {
        phase_ += 2 * kPi * hertz / kSampleRate;
        double sample = 0;
        double strength = 1;
        for (int partial = 1; partial <= 6 && partial * hertz < 16000; ++partial) {
            sample += strength * std::sin(partial * phase_);
            strength *= bright * 0.7;
        }
        return sample;
    }

private:
    double phase_ = 0;
};

/// White noise through two state-variable band-pass filters, equally loud wherever the band lies.
class NoiseBand {
public:
    explicit NoiseBand(unsigned seed) : random_(seed) {}

    double next(double hertz, double q) {
        double sample = 2.0 * random_() / std::mt19937::max() - 1;
        const double g = std::tan(kPi * hertz / kSampleRate);
        for (auto& [bandState, lowState] : stages_) {
            const double band = (bandState + g * (sample - lowState)) / (1 + g * (g + 1 / q));
            bandState = 2 * band - bandState;
            lowState += 2 * g * band;
            sample = band / q;
        }
        return sample * std::sqrt(q * kSampleRate / (2 * hertz));
    }

private:
    std::mt19937 random_;
    std::pair<double, double> stages_[2] = {};
};

/// Rises smoothly during the attack, then falls to exactly 0 at the end.
double envelopeAt(const Sweep& sweep, double time) {
    const double tremolo = 0.65 + 0.35 * std::cos(2 * kPi * sweep.flutter * time);
    if (time < sweep.attack) return tremolo * (1 - std::cos(kPi * time / sweep.attack)) / 2;
    const double fallen = (time - sweep.attack) / (sweep.length - sweep.attack);
    return tremolo * std::exp(-2 * fallen) * (1 - fallen);
}

} // namespace

void addSweeps(const Score& score, Mix& mix) {
    unsigned seed = 0;
    for (const Sweep& sweep : score.sweeps) {
        Oscillator oscillator;
        NoiseBand noise(++seed);
        const double level = kLevel * amplitudeOf(sweep.gainDb);
        const std::size_t first = framesIn(sweep.start);
        const std::size_t end = std::min(first + framesIn(sweep.length), mix.size() / 2);
        for (std::size_t frame = first; frame < end; ++frame) {
            const double time = static_cast<double>(frame - first) / kSampleRate;
            // Most of the glide comes early, while the sound is still loud.
            const double glided = 1 - std::pow(1 - time / sweep.length, 2);
            const double hertz = sweep.fromHz * std::pow(sweep.toHz / sweep.fromHz, glided);
            const double wave = sweep.noise ? noise.next(hertz, sweep.q) : oscillator.next(hertz, sweep.bright);
            const auto sample = static_cast<float>(level * envelopeAt(sweep, time) * wave);
            mix[2 * frame] += sample;
            mix[2 * frame + 1] += sample;
        }
    }
}

} // namespace bake::sound
