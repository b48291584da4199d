#pragma once

#include "Foundation/Sound/Sfx.h"
#include "engine/scene/Timed.h"

/// The one place that plays sound: effects, and one background track at a time. It honours the player's settings, and
/// ignores numbers that have no file.
class GameSound : public engine::Timed {
public:
    static GameSound* sharedGameSound();

    /// Null for a number without a file.
    static const char* fileWithSoundEffect(Sfx effect);
    static const char* fileWithSoundBackground(SoundBackground track);

    void playEffect(Sfx effect);
    void preloadEffect(Sfx effect);
    void unloadEffect(Sfx effect);
    /// Those that a level needs at once; the others load on first use.
    void preloadAllEffects();
    void unloadAllEffects();

    /// Does nothing when the track is already the current one, even a paused one. None stops the music.
    void playBackground(SoundBackground track, bool loop);
    /// Fades the current track out, and the new one in, looped; the volume moves by 1 a second.
    void fadeToBackground(SoundBackground track, float volume);
    void stopBackground();
    void pauseBackGroundMusic();
    void resumeBackGroundMusic();
    /// Starts the track last asked for, looped, unless music is playing.
    void playLastBackgroundSound();
    void setBackgroundVolume(float volume);
    void preloadBackground(SoundBackground track);

    /// One step of the fade.
    void update(float dt) override;

private:
    void start(SoundBackground track, bool loop);
    void endFade();

    bool isFading_ = false;
    SoundBackground currentTrack_ = SoundBackground::None;
    SoundBackground targetTrack_ = SoundBackground::None;
    float targetVolume_ = 0;
    SoundBackground lastTrack_ = SoundBackground::None;
};

inline void playEffect(Sfx effect) {
    GameSound::sharedGameSound()->playEffect(effect);
}
