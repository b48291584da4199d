#include "tools/bake/sound/BakeSound.h"

#include <sndfile.h>

#include <algorithm>
#include <mutex>

#include "tools/bake/sound/Mix.h"

namespace bake {
namespace {

using namespace sound;

/// Seconds that the last notes of a loop may ring on into its beginning.
constexpr double kLoopTail = 4;

/// What libsndfile writes to in place of a file.
struct MemoryFile {
    std::string bytes;
    sf_count_t position = 0;

    static MemoryFile& from(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t length(void* self) { return std::ssize(from(self).bytes); }
    static sf_count_t tell(void* self) { return from(self).position; }

    static sf_count_t seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(self) : length(self);
        return from(self).position = origin + offset;
    }

    static sf_count_t write(const void* data, sf_count_t count, void* self) {
        auto& [bytes, position] = from(self);
        bytes.resize(std::max(length(self), position + count));
        std::copy_n(static_cast<const char*>(data), count, bytes.begin() + position);
        position += count;
        return count;
    }
};

int formatOf(std::string_view fileName) {
    if (fileName.ends_with(".wav")) return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    if (fileName.ends_with(".mp3")) return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    throw ScoreError("a sound's name ends in .wav or .mp3");
}

/// An MP3 starts with a frame that states the encoder's padding, which the player cuts off again: loops have no gap.
std::string encode(const std::vector<float>& samples, int channels, int format) {
    MemoryFile memory;
    SF_VIRTUAL_IO io{MemoryFile::length, MemoryFile::seek, nullptr, MemoryFile::write, MemoryFile::tell};
    SF_INFO info{.samplerate = kSampleRate, .channels = channels, .format = format};

    // Opening and the first write fill tables that all encoders share.
    static std::mutex setupMutex;
    std::unique_lock setup(setupMutex);
    SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &memory);
    if (!file) throw ScoreError(std::string("cannot encode: ") + sf_strerror(nullptr));
    sf_count_t written = sf_write_float(file, samples.data(), channels);
    setup.unlock();

    written += sf_write_float(file, samples.data() + channels, std::ssize(samples) - channels);
    if (sf_close(file) != 0 || written != std::ssize(samples)) throw ScoreError("the encoder failed");
    return std::move(memory.bytes);
}

} // namespace

BakedSound bakeSound(std::string_view text, std::string_view fileName) {
    try {
        const int format = formatOf(fileName);
        const Score score = parseScore(text);
        Mix mix(2 * framesIn(score.length + (score.loops ? kLoopTail : 0)));
        addParts(score, mix);
        addSweeps(score, mix);
        return {.bytes = encode(master(score, std::move(mix)), score.loops ? 2 : 1, format)};
    } catch (const ScoreError& error) {
        return {.error = error.what(), .errorLine = error.line};
    }
}

} // namespace bake
