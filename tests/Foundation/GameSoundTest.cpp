/*
 * Plays effects and music through the real sound classes, and asks the audio device what is
 * loaded, which track is on and how loud it is. Time moves only by the stage's wait, so a fade can
 * be measured at chosen moments.
 */
#include "Foundation/Sound/GameSound.h"

#include <gmock/gmock.h>

#include <set>

#include "Foundation/Save/DataSource.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "tests/support/Stage.h"

using namespace engine;

namespace {

class GameSoundTest : public testing::Test {
protected:
    void SetUp() override {
        FileSystem::shared().setSearchPaths({"Sound"});
        // Turns a missing sound file into a failure of the test that asked for it.
        setMissingHandler([](auto, std::string_view name) { ADD_FAILURE() << name << " is missing"; });
        ASSERT_TRUE(audio.openDevice());
    }
    void TearDown() override { audio.closeDevice(); }

    test::Stage stage;
    Audio& audio = Audio::shared();
    GameSound& sound = *GameSound::sharedGameSound();
};

TEST_F(GameSoundTest, EveryEffectHasItsOwnPlayableFileAndObeysTheSetting) {
    std::set<std::string> played;
    audio.setEffectListener([&](const std::string& name) { played.insert(name); });
    // Off comes first, because the set of names only grows.
    for (const bool on : {false, true}) {
        appSetting().setIsEffectSoundOn(on);
        // The range goes past both ends on purpose. Of its 45 numbers, 39 have a sound; the others
        // must do nothing.
        for (int number = -1; number <= 43; ++number) playEffect(Sfx{number});
        EXPECT_EQ(played.size(), on ? 39u : 0u);
    }
    sound.unloadAllEffects();
    // The button's sound stays loaded when the others are dropped, and preloading does not cover
    // every effect.
    EXPECT_TRUE(audio.isEffectLoaded("button.wav"));
    EXPECT_FALSE(audio.isEffectLoaded("star.wav"));
    sound.preloadAllEffects();
    EXPECT_TRUE(audio.isEffectLoaded("star.wav"));
    EXPECT_FALSE(audio.isEffectLoaded("boxopen.wav"));
}

TEST_F(GameSoundTest, AChangeOfTrackFadesOutAndThenIn) {
    sound.playBackground(SoundBackground::Map, true);
    sound.fadeToBackground(SoundBackground::Level, 0.6f);
    // Volume changes by 1 per second: after 0.9 seconds the old track is at 0.1. The new one
    // starts at 1.0, so at 1.3 it has reached 0.3, and from 1.6 on it holds 0.6.
    stage.wait(0.9f);
    EXPECT_EQ(audio.getMusicName(), "back.mp3");
    EXPECT_NEAR(audio.getMusicVolume(), 0.1, 0.02);
    stage.wait(0.4f);
    EXPECT_EQ(audio.getMusicName(), "game.mp3");
    EXPECT_NEAR(audio.getMusicVolume(), 0.3, 0.05);
    stage.wait(0.4f);
    EXPECT_EQ(audio.getMusicVolume(), 0.6f);

    sound.pauseBackGroundMusic();
    // Asking for the track that is already on must not end the pause.
    sound.playBackground(SoundBackground::Level, true);
    EXPECT_FALSE(audio.isMusicPlaying());
    sound.playBackground(SoundBackground::Win, false);
    stage.wait(2);
    EXPECT_EQ(audio.getMusicName(), "win.wav");
}

TEST_F(GameSoundTest, MusicThatIsSwitchedOnAgainIsHeard) {
    appSetting().setIsBackgroundSoundOn(false);
    // A fade asked for while music is off must leave nothing behind that keeps later music silent
    // or low.
    sound.fadeToBackground(SoundBackground::Map, 1);
    stage.wait(2);
    EXPECT_FALSE(audio.isMusicPlaying());
    appSetting().setIsBackgroundSoundOn(true);
    sound.playBackground(SoundBackground::Map, true);
    stage.wait(0.1f);

    // After a stop the same track has to start anew at full volume, not count as still on.
    sound.stopBackground();
    sound.playBackground(SoundBackground::Map, true);
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(audio.getMusicVolume(), 1);
}

} // namespace
