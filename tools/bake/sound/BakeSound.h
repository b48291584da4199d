#pragma once

#include <string>
#include <string_view>

namespace bake {

/// A sound file's bytes, or why there are none.
struct BakedSound {
    std::string bytes;
    /// Empty on success.
    std::string error;
    /// The line of the score that the error is about, counted from 1; 0 for the score as a whole.
    int errorLine = 0;
};

/// Renders a score (docs/content.md) as the file `fileName`, whose ending, ".wav" or ".mp3", picks the format.
/// content/sound/NAME.score is the score of the package's Sound/NAME, as in "button.wav.score".
/// The same score always gives the same bytes, and any number of threads may call this at once.
BakedSound bakeSound(std::string_view score, std::string_view fileName);

} // namespace bake
