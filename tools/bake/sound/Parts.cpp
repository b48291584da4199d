/*
 * Plays a score's parts on a software synthesizer and adds the result to the mix. Each part gets
 * its own channel, numbered in the order of the score both when the synthesizer is set up and when
 * notes become key events. The events are sorted by time, and the synthesizer renders the stretch
 * up to each one before the key changes. One mutex guards setup and teardown, while rendering runs
 * without it.
 */
#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "tools/bake/sound/Mix.h"

namespace bake::sound {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int kDrumBank = 128;

enum Controller { Volume = 7, Pan = 10, Reverb = 91 };

/// FluidSynth builds its tables on first use, and shares samples between synthesizers.
std::mutex setupMutex;

/// A synthesizer with the sound font loaded and one channel set up for each part.
class Orchestra {
public:
    explicit Orchestra(const Score& score) {
        const std::lock_guard lock(setupMutex);
        // Leaves the sound card alone: nothing is played aloud.
        const char* noDrivers[] = {nullptr};
        // The list of drivers ends at the null pointer, so this one is empty.
        fluid_audio_driver_register(noDrivers);
        settings_.reset(new_fluid_settings());
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setnum(settings_.get(), "synth.gain", 2);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", score.loops ? 0.6 : 0.35);
        fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.4);
        synth_.reset(new_fluid_synth(settings_.get()));
        // A synthesizer that could not be created ends in the same error as a font that does not
        // load.
        const int font = synth_ ? fluid_synth_sfload(synth_.get(), kSoundFont, 0) : FLUID_FAILED;
        if (font == FLUID_FAILED) throw ScoreError(std::string("cannot load the sound font ") + kSoundFont);

        int channel = 0;
        for (const Part& part : score.parts) {
            fluid_synth_program_select(synth_.get(), channel, font, part.drums ? kDrumBank : 0, part.program);
            // MIDI volume is squared on its way to amplitude.
            control(channel, Volume, std::sqrt(amplitudeOf(part.gainDb)));
            // Maps -1..1 to 0..1; the middle, 0.5, becomes 63.5 and rounds to 64.
            control(channel, Pan, (part.pan + 1) / 2);
            control(channel, Reverb, score.room);
            ++channel;
        }
    }

    // Deletes the synthesizer while the lock is held, since it gives back samples that others may
    // share. The settings go afterwards, as the synthesizer must not outlive them.
    ~Orchestra() {
        const std::lock_guard lock(setupMutex);
        synth_.reset();
    }

    /// Velocity 0 lets the key go.
    void press(int channel, int key, int velocity) { fluid_synth_noteon(synth_.get(), channel, key, velocity); }

    void render(float* stereo, std::size_t frames) {
        // Left and right go to the same buffer, at offsets 0 and 1 with a stride of 2.
        if (frames > 0) fluid_synth_write_float(synth_.get(), static_cast<int>(frames), stereo, 0, 2, stereo, 1, 2);
    }

private:
    // Takes a share from 0 to 1. A gain of -12 dB is an amplitude of 0.25, its root 0.5, and the
    // controller gets 64.
    void control(int channel, Controller controller, double share) {
        fluid_synth_cc(synth_.get(), channel, controller, static_cast<int>(std::lround(127 * share)));
    }

    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings_{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth_{nullptr, delete_fluid_synth};
};

/// Ordered by time, and at one time releases come before presses.
struct KeyEvent {
    // The order of the fields is the sorting order. Velocity comes second so that a repeated key
    // is let go before it is pressed again; the other way round, the release would cut off the new
    // note.
    std::size_t frame;
    int velocity;
    int channel;
    int key;

    auto operator<=>(const KeyEvent&) const = default; // NOLINT(modernize-use-nullptr): there is no pointer here
};

std::vector<KeyEvent> keyEventsOf(const Score& score) {
    std::vector<KeyEvent> events;
    int channel = 0;
    for (const Part& part : score.parts) {
        for (const Note& note : part.notes) {
            events.push_back({framesIn(note.start), note.velocity, channel, note.key});
            events.push_back({framesIn(note.start + note.length), 0, channel, note.key});
        }
        ++channel;
    }
    std::ranges::sort(events);
    return events;
}

} // namespace

void addParts(const Score& score, Mix& mix) {
    if (score.parts.empty()) return;
    Orchestra orchestra(score);
    // The synthesizer overwrites its buffer, so it gets one of its own and the mix keeps what it
    // already holds.
    Mix played(mix.size());
    const std::size_t frames = mix.size() / 2;
    std::size_t done = 0;
    for (const KeyEvent& event : keyEventsOf(score)) {
        // The events are sorted, so all later ones lie past the end as well.
        if (event.frame >= frames) break;
        orchestra.render(&played[2 * done], event.frame - done);
        done = event.frame;
        orchestra.press(event.channel, event.key, event.velocity);
    }
    // Renders what still sounds after the last event, up to the end of the mix.
    orchestra.render(&played[2 * done], frames - done);
    std::ranges::transform(mix, played, mix.begin(), std::plus<>());
}

} // namespace bake::sound
