/*
 * Maps effect and track codes to sound files and hands them to the shared Audio engine, checking
 * the player's settings before it plays. Effects keep no state here, while music is tracked by
 * currentTrack_, the one last started, and lastTrack_, the one to bring back. A fade stores its
 * target and schedules update, which lowers the old track, starts the new one at zero volume,
 * raises it, and ends through endFade. stopBackground clears both tracks and ends a running fade
 * too.
 */
#include "Foundation/Sound/GameSound.h"

#include <algorithm>

#include "Foundation/Save/DataSource.h"
#include "engine/audio/Audio.h"

using engine::Audio;

namespace {

// Searched from the top by fileWithSoundEffect, so the order is free. An effect without a row here
// has no file and is silently ignored when played, preloaded or unloaded.
const struct {
    Sfx effect;
    const char* file;
} kEffects[] = {
    {Sfx::Button, "button.wav"},
    {Sfx::AlertShow, "alertshow.wav"},
    {Sfx::WoodExplode, "WoodExplode.wav"},
    {Sfx::NewPoint, "newpoint.wav"},
    {Sfx::BreakHeart, "breakheart.wav"},
    {Sfx::BoxOpen, "boxopen.wav"},
    {Sfx::CoinsAcross, "coins_across_high.wav"},
    {Sfx::ChangeBubble, "changebubble.wav"},
    {Sfx::ChooseBoosts, "chooseboosts.wav"},
    {Sfx::ClearBubble, "clearbubble.wav"},
    {Sfx::GameGoal, "gamegoal.wav"},
    {Sfx::Go, "go.wav"},
    {Sfx::InScoreBall, "inscoreball.wav"},
    {Sfx::Lose, "lose.wav"},
    {Sfx::NewScore, "newscore.wav"},
    {Sfx::NoClearBubble, "noclearbubble.wav"},
    {Sfx::Ready, "ready.wav"},
    {Sfx::ShootBubble, "shootbubble.wav"},
    {Sfx::Star, "star.wav"},
    {Sfx::UseBoosts, "useboosts.wav"},
    {Sfx::Win, "win.wav"},
    {Sfx::Coins, "coins.wav"},
    {Sfx::Lightning, "lighting.wav"},
    {Sfx::Good, "good.wav"},
    {Sfx::Great, "great.wav"},
    {Sfx::Excellent, "excellent.wav"},
    {Sfx::FireBubble, "FireBubble.wav"},
    {Sfx::EnergyBubble, "EnergyBubble.wav"},
    {Sfx::IceBlast, "iceblast.wav"},
    {Sfx::LockBomb, "lockbomb.wav"},
    {Sfx::BombBubble, "bombbubble.wav"},
    {Sfx::BonusLife, "bonus_life.mp3"},
    {Sfx::CoinsFly, "coins_fly.mp3"},
    {Sfx::CrossExplode, "cross_explode.wav"},
    {Sfx::AddLessChange, "addlesschange.mp3"},
    {Sfx::AddLessBomb, "addlessbomb.mp3"},
    {Sfx::AddLessQuimbs, "addlessquimbis.wav"},
    {Sfx::BlackHoleBomb, "blackholebomb.mp3"},
    {Sfx::BlackHoleIn, "blackholein.mp3"},
};

using enum Sfx;

/// The button and dialog sounds and a few rare ones load on first use; the first two are never unloaded.
constexpr Sfx kPreloaded[] = {
    ChangeBubble,  ChooseBoosts, ClearBubble,  GameGoal,      Go,           InScoreBall,   Lose,          NewScore,
    NoClearBubble, Ready,        ShootBubble,  Star,          UseBoosts,    Win,           Coins,         Lightning,
    Good,          Great,        Excellent,    FireBubble,    EnergyBubble, IceBlast,      LockBomb,      BombBubble,
    BonusLife,     CoinsFly,     CrossExplode, AddLessChange, AddLessBomb,  AddLessQuimbs, BlackHoleBomb, BlackHoleIn};
// Holds all of kPreloaded plus NewPoint, BreakHeart, BoxOpen and CoinsAcross, which may have been
// loaded by being played. An effect added to kPreloaded belongs here too, or unloadAllEffects
// leaves it in memory.
constexpr Sfx kUnloaded[] = {NewPoint,     BreakHeart,    ChangeBubble,  ChooseBoosts, ClearBubble,   GameGoal,
                             Go,           InScoreBall,   Lose,          NewScore,     NoClearBubble, Ready,
                             ShootBubble,  Star,          UseBoosts,     Win,          Coins,         Lightning,
                             Good,         Great,         Excellent,     FireBubble,   EnergyBubble,  IceBlast,
                             BoxOpen,      CoinsAcross,   LockBomb,      BombBubble,   CoinsFly,      BonusLife,
                             CrossExplode, AddLessChange, AddLessQuimbs, AddLessBomb,  BlackHoleBomb, BlackHoleIn};

bool isMusicOn() {
    return appSetting().getIsBackgroundSoundOn();
}

} // namespace

GameSound* GameSound::sharedGameSound() {
    static auto* const sound = new GameSound;
    return sound;
}

const char* GameSound::fileWithSoundEffect(Sfx effect) {
    for (const auto& entry : kEffects) {
        if (entry.effect == effect) return entry.file;
    }
    return nullptr;
}

// The Win and Lose tracks take their names from kEffects, so changing those rows also changes the
// music.
const char* GameSound::fileWithSoundBackground(SoundBackground track) {
    switch (track) {
        case SoundBackground::Map:
            return "back.mp3";
        case SoundBackground::Level:
            return "game.mp3";
        case SoundBackground::Win:
            return fileWithSoundEffect(Sfx::Win);
        case SoundBackground::Lose:
            return fileWithSoundEffect(Sfx::Lose);
        default:
            return nullptr;
    }
}

// The setting is read at each call, so a switch applies from the next effect on. Preloading does
// not look at it.
void GameSound::playEffect(Sfx effect) {
    const char* file = fileWithSoundEffect(effect);
    if (file && appSetting().getIsEffectSoundOn()) Audio::shared().playEffect(file);
}

void GameSound::preloadEffect(Sfx effect) {
    if (const char* file = fileWithSoundEffect(effect)) Audio::shared().preloadEffect(file);
}

void GameSound::unloadEffect(Sfx effect) {
    if (const char* file = fileWithSoundEffect(effect)) Audio::shared().unloadEffect(file);
}

void GameSound::preloadAllEffects() {
    for (const Sfx effect : kPreloaded) preloadEffect(effect);
}

void GameSound::unloadAllEffects() {
    for (const Sfx effect : kUnloaded) unloadEffect(effect);
}

// None is handled before the setting is checked, so music can be stopped even after it was
// switched off. currentTrack_ is not cleared when a track plays to its end; to start the same one
// again, call stopBackground first.
void GameSound::playBackground(SoundBackground track, bool loop) {
    if (track == SoundBackground::None) return stopBackground();
    if (!isMusicOn() || track == currentTrack_) return;
    lastTrack_ = track;
    start(track, loop);
}

void GameSound::start(SoundBackground track, bool loop) {
    const char* file = fileWithSoundBackground(track);
    // A track without a file leaves currentTrack_ and the playing music as they are.
    if (!file) return;
    currentTrack_ = track;
    Audio::shared().playMusic(file, loop);
}

// A call during a fade replaces its target, and the fade goes on from the volume reached so far.
// With music on, going from Map at volume 1 to Level at 0.5 takes one second down, a step that
// starts Level, and half a second up.
void GameSound::fadeToBackground(SoundBackground track, float volume) {
    if (track == currentTrack_ && Audio::shared().getMusicVolume() == volume) return;
    lastTrack_ = targetTrack_ = track;
    targetVolume_ = volume;
    isFading_ = true;
    unscheduleUpdate();
    scheduleUpdate();
}

// Clearing the flag in the same step makes the volume jump to its target once per fade; without a
// running fade the volume is left alone.
void GameSound::endFade() {
    // Also when the fade is cut short, or whatever is played next would stay too quiet.
    if (std::exchange(isFading_, false)) setBackgroundVolume(targetVolume_);
    unscheduleUpdate();
}

void GameSound::update(float dt) {
    const float volume = Audio::shared().getMusicVolume();
    if (targetTrack_ == currentTrack_) {
        // Moves by at most dt and lands exactly on the target, which the comparison below relies
        // on: from 0.48 towards 0.5 with dt 0.05 the range is 0.43 to 0.53, so the result is 0.5.
        const float next = std::clamp(targetVolume_, volume - dt, volume + dt);
        setBackgroundVolume(next);
        if (next == targetVolume_) endFade();
    } else if (volume > 0) {
        setBackgroundVolume(std::max(volume - dt, 0.0f));
    } else {
        // Reached at volume zero. If the target is None this stops the music, which also ends the
        // fade.
        playBackground(targetTrack_, true);
    }
}

// The music stops before endFade raises the volume again, so the old track is not heard at the
// target volume.
void GameSound::stopBackground() {
    Audio::shared().stopMusic();
    endFade();
    currentTrack_ = lastTrack_ = SoundBackground::None;
}

void GameSound::pauseBackGroundMusic() {
    if (isMusicOn()) Audio::shared().pauseMusic();
}

void GameSound::resumeBackGroundMusic() {
    if (isMusicOn()) Audio::shared().resumeMusic();
}

void GameSound::playLastBackgroundSound() {
    // Calls start directly, because playBackground would refuse a track that is still the current
    // one. After stopBackground lastTrack_ is None, which has no file, so nothing starts.
    if (isMusicOn() && !Audio::shared().isMusicPlaying()) start(lastTrack_, true);
}

void GameSound::setBackgroundVolume(float volume) {
    Audio::shared().setMusicVolume(volume);
}

void GameSound::preloadBackground(SoundBackground track) {
    if (const char* file = fileWithSoundBackground(track)) Audio::shared().preloadMusic(file);
}
