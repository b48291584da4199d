/*
 * Runs each test twice, without and with an open audio device, since the state of the music and
 * the reports of absent files must be the same either way. The fixture writes its own sound files,
 * and the missing handler collects the names that could not be played.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "tests/support/TestFolders.h"

using namespace engine;
using namespace std::string_literals;

namespace {

/// Runs without a device and with one.
class AudioTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // A mono 16 bit header at 44100 Hz that announces 0x1000 bytes of samples, about 46 ms.
        // The s suffix is needed because the text contains zero bytes, at which a plain literal
        // would be cut off.
        const std::string header =
            "RIFF\x24\x10\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xac\0\0\x88\x58\1\0\2\0\x10\0"
            "data\0\x10\0\0"s;
        FileSystem::shared().write(test::dataFolder() + "hush.wav", header + std::string(0x1000, '\0'));
        FileSystem::shared().write(test::dataFolder() + "broken.wav", "RIFF");
        FileSystem::shared().setSearchPaths({test::dataFolder()});
        setMissingHandler([this](auto, std::string_view name) { missing.emplace_back(name); });
        if (GetParam()) {
            ASSERT_TRUE(audio.openDevice());
        }
    }
    void TearDown() override { audio.closeDevice(); }

    Audio& audio = Audio::shared();
    std::vector<std::string> missing;
};

TEST_P(AudioTest, PlayingOverridesAPauseButResumingNeverRestarts) {
    audio.pauseMusic();
    audio.playMusic("hush.wav", true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    audio.resumeMusic();
    EXPECT_FALSE(audio.isMusicPlaying());

    audio.setMusicVolume(0.6f);
    EXPECT_EQ(audio.getMusicVolume(), 0.6f);
}

TEST_P(AudioTest, ReportsTheSoundsThatItCannotPlay) {
    // Neither many overlapping plays nor unloading the sound right after them may report hush.wav
    // as missing.
    for (int i = 0; i < 40; ++i) audio.playEffect("hush.wav");
    audio.unloadEffect("hush.wav");
    audio.playEffect("absent.wav");
    audio.playMusic("absent.mp3", true);
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_THAT(missing, testing::ElementsAre("absent.wav", "absent.mp3"));

    audio.playEffect("broken.wav");
    // broken.wav exists but holds no sound, which comes to light only with a device; without one,
    // absent.mp3 stays the last name.
    EXPECT_EQ(missing.back() == "broken.wav", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Device, AudioTest, testing::Bool());

} // namespace
