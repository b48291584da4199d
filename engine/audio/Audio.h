#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

/// One music channel and many effects, from WAV and MP3 files found by name in the search paths.
/// Until a device is open it is silent, but keeps its state and reports missing sounds all the same; a track then
/// counts as playing until it is stopped.
class Audio {
public:
    static Audio& shared();

    /// Call it before any sound is loaded. False, with a log line, when there is no device.
    bool openDevice();
    /// Drops all sounds.
    void closeDevice();

    /// Replaces the track, and plays also when the channel was paused.
    void playMusic(const std::string& name, bool loop);
    /// Has the track ready for playMusic. Tracks stay loaded.
    void preloadMusic(const std::string& name) { loadMusic(name); }
    void stopMusic();
    void pauseMusic();
    /// Never restarts a track that was stopped or has ended.
    void resumeMusic();
    /// False while paused.
    bool isMusicPlaying() const;
    /// The track last started; empty after stopMusic.
    const std::string& getMusicName() const { return musicName_; }

    /// From 0 to 1; exactly the value last set.
    float getMusicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume);

    /// Loads the effect if need be. When all voices are busy the oldest gives way.
    void playEffect(const std::string& name);
    void preloadEffect(const std::string& name) { loadEffect(name); }
    void unloadEffect(const std::string& name) { effects_.erase(name); }
    bool isEffectLoaded(const std::string& name) const { return effects_.contains(name); }

    /// The seam for tests: hears the name of every effect that is asked for, found or not.
    void setEffectListener(std::function<void(const std::string& name)> listener) { listener_ = std::move(listener); }

private:
    struct Track;
    struct Effect;

    /// Null, and reported, when the file is missing or cannot be decoded.
    Track* loadMusic(const std::string& name);
    Effect* loadEffect(const std::string& name);

    std::map<std::string, std::shared_ptr<Track>> tracks_;
    std::map<std::string, std::shared_ptr<Effect>> effects_;
    std::function<void(const std::string&)> listener_;
    std::string musicName_;
    float musicVolume_ = 1;
    bool musicPaused_ = false;
    bool hasDevice_ = false;
};

} // namespace engine
