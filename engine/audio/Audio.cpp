/*
 * Plays sounds through SDL_mixer, but keeps the music's name, volume and pause flag itself, so
 * that they can be asked for without a device too. Playing looks a name up in the cache and loads
 * it on first use; a file that is absent or cannot be decoded is reported and not cached, so the
 * next request tries again. Without a device, loading only checks that the file exists and caches
 * an empty entry. openDevice begins with closeDevice, which drops such entries.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 24;
constexpr int kAnyVoice = -1;

// The stream reads the string's memory in place, so the string must outlive it and stay unchanged.
SDL_RWops* streamOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

std::nullptr_t missing(const std::string& name) {
    reportMissing("sound", name);
    return nullptr;
}

} // namespace

/// Music is decoded while it plays, so the file's bytes are kept.
struct Audio::Track {
    // Declared before music and so destroyed after it: the decoder may read these bytes until it
    // is freed.
    std::string bytes;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
};

struct Audio::Effect {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, Mix_FreeChunk};
};

Audio& Audio::shared() {
    static auto* audio = new Audio;
    return *audio;
}

bool Audio::openDevice() {
    closeDevice();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        log("Playing without sound: %s", SDL_GetError());
        return false;
    }
    hasDevice_ = true;
    Mix_AllocateChannels(kVoices);
    // Passes on a volume that was set while there was no device.
    setMusicVolume(musicVolume_);
    return true;
}

void Audio::closeDevice() {
    stopMusic();
    // Music and chunks have to be freed while the mixer is still open.
    tracks_.clear();
    effects_.clear();
    if (!std::exchange(hasDevice_, false)) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::playMusic(const std::string& name, bool loop) {
    stopMusic();
    const Track* track = loadMusic(name);
    if (!track) return;
    musicName_ = name;
    if (!hasDevice_) return;
    Mix_PlayMusic(track->music.get(), loop ? -1 : 1);
    Mix_ResumeMusic();
}

void Audio::stopMusic() {
    musicName_.clear();
    musicPaused_ = false;
    if (hasDevice_) Mix_HaltMusic();
}

void Audio::pauseMusic() {
    musicPaused_ = true;
    if (hasDevice_) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    musicPaused_ = false;
    if (hasDevice_) Mix_ResumeMusic();
}

bool Audio::isMusicPlaying() const {
    // A track played once keeps its name after it ends; then only the mixer knows that it is over.
    return !musicName_.empty() && !musicPaused_ && (!hasDevice_ || Mix_PlayingMusic());
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = volume;
    // Only the mixer's value is clamped and rounded: 0.5 becomes 64 of 128, while 1.5 is stored as
    // it is and plays at 128.
    if (hasDevice_) Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

void Audio::playEffect(const std::string& name) {
    if (listener_) listener_(name);
    const Effect* effect = loadEffect(name);
    if (!effect || !hasDevice_) return;
    if (Mix_PlayChannel(kAnyVoice, effect->samples.get(), 0) < 0) {
        Mix_PlayChannel(Mix_GroupOldest(kAnyVoice), effect->samples.get(), 0);
    }
}

Audio::Track* Audio::loadMusic(const std::string& name) {
    if (const auto found = tracks_.find(name); found != tracks_.end()) return found->second.get();
    if (!FileSystem::shared().exists(name)) return missing(name);

    auto track = std::make_shared<Track>();
    if (hasDevice_) {
        track->bytes = FileSystem::shared().read(name).value_or("");
        track->music.reset(Mix_LoadMUS_RW(streamOf(track->bytes), SDL_TRUE));
        if (!track->music) return missing(name);
    }
    return (tracks_[name] = track).get();
}

Audio::Effect* Audio::loadEffect(const std::string& name) {
    if (const auto found = effects_.find(name); found != effects_.end()) return found->second.get();
    if (!FileSystem::shared().exists(name)) return missing(name);

    auto effect = std::make_shared<Effect>();
    if (hasDevice_) {
        // Effects are decoded in full here, so unlike music their file's bytes may go when the
        // function ends.
        const std::string bytes = FileSystem::shared().read(name).value_or("");
        effect->samples.reset(Mix_LoadWAV_RW(streamOf(bytes), SDL_TRUE));
        if (!effect->samples) return missing(name);
    }
    return (effects_[name] = effect).get();
}

} // namespace engine
