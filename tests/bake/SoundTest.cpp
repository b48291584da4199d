/*
 * Bakes short scores into sound files and examines the samples that SDL_mixer decodes from them,
 * or the error that a broken score returns. The tests cover exact loop length, loudness, silent
 * ends, peaks and equal bytes from parallel bakes.
 */
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <cmath>
#include <future>
#include <span>

#include "tools/bake/sound/BakeSound.h"

using bake::bakeSound;

namespace {

constexpr int kRate = 44100;
constexpr const char* kLoop = "tempo 131\nloop 4\npart 13\nplay C5 E5 G5 C6\nnoise 300>3000 at=1 for=1\n";

/// The left channel, as the game's own player decodes it.
std::vector<int> decode(const std::string& bytes) {
    // The device must be open before loading, because the mixer converts a chunk to the open
    // format. alen counts bytes, so half of it is the number of 16 bit samples, and every second
    // one is left. A file that fails to load gives an empty result.
    Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    std::vector<int> left;
    for (Uint32 i = 0; chunk && i < chunk->alen / 2; i += 2) left.push_back(reinterpret_cast<Sint16*>(chunk->abuf)[i]);
    Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    return left;
}

// Mean power relative to full scale: samples that all have the size 16384 give 0.25, about -6 dB.
// The span must not be empty, or the division yields no number.
double decibelsOf(std::span<const int> samples) {
    double energy = 0;
    for (const int sample : samples) energy += std::pow(sample / 32768.0, 2);
    return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

TEST(Sound, ALoopDecodesToItsExactLengthAndItsEndsMeet) {
    const auto samples = decode(bakeSound(kLoop, "loop.mp3").bytes);
    // Four beats at tempo 131 last 1.832 seconds, or 80793.89 samples, which rounds to 80794.
    ASSERT_EQ(std::ssize(samples), std::lround(4 * 60.0 / 131 * kRate));
    EXPECT_NEAR(samples.front(), samples.back(), 300);
}

TEST(Sound, AnEffectHasItsLoudnessWhateverItsGainAndNeitherClicksNorClips) {
    const auto quiet = decode(bakeSound("length 0.3\nloudness -22\ntone A5 for=5 gain=-40", "a.wav").bytes);
    ASSERT_FALSE(quiet.empty());
    // Measures the first tenth of a second, 4410 samples. The gain of -40 must not show, as
    // loudness sets the level.
    EXPECT_NEAR(decibelsOf(std::span(quiet).first(kRate / 10)), -22, 0.5);
    EXPECT_EQ(quiet.front(), 0);
    EXPECT_EQ(quiet.back(), 0);

    const auto spike = decode(bakeSound("length 0.3\nloudness -6\nnoise 900 for=0.01 gain=12", "a.wav").bytes);
    EXPECT_THAT(spike, testing::Each(testing::AllOf(testing::Gt(-20000), testing::Lt(20000))));
}

TEST(Sound, ThreadsBakeTheSameBytes) {
    std::vector<std::future<bake::BakedSound>> bakes;
    for (int i = 0; i < 4; ++i) bakes.push_back(std::async(std::launch::async, bakeSound, kLoop, "loop.mp3"));
    const std::string bytes = bakeSound(kLoop, "loop.mp3").bytes;
    for (auto& other : bakes) EXPECT_TRUE(other.get().bytes == bytes);
}

TEST(Sound, ABrokenScoreNamesTheLineAndTheReason) {
    const struct {
        const char* score;
        int line;
        const char* reason;
    } cases[] = {
        {"length 1\n# a comment\ntone C5 gian=-3", 3, "gian"},
        {"length 1\ntone C5>H5", 2, "H5"},
        {"length 1\nplay C5", 2, "part"},
        {"length 9\nbar 4\npart 1\nplay C5 D5:2 |", 4, "bar"},
        {"length 2\npart 1\nplay C5 D5 E5", 3, "starts after"},
        {"length 1\npart 1\nplay $tune", 3, "$tune"},
        {"length nan", 1, "range"},
        {"length 1", 0, "silent"},
    };
    for (const auto& [score, line, reason] : cases) {
        const auto result = bakeSound(score, "a.wav");
        EXPECT_EQ(result.errorLine, line) << score;
        EXPECT_THAT(result.error, testing::HasSubstr(reason));
        EXPECT_EQ(result.bytes, "");
    }
}

} // namespace
