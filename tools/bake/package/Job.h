#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bake {

/// The making of a few files that belong together. Both functions may throw an Error, and run on any thread.
struct Job {
    /// "file:line" of its source.
    std::string place;
    /// From the package's root; never empty.
    std::vector<std::string> outputs;
    /// A text that changes whenever an output would.
    std::function<std::string()> describe;
    /// The bytes of each output.
    std::function<std::vector<std::string>()> bake;
};

struct Resolution {
    const char* folder;
    /// Of the sources' pixels.
    double scale;
};

inline constexpr Resolution kLargePhone{"768x1280/", 1};
inline constexpr Resolution kSmallPhone{"480x800/", 1 / 1.6};
inline constexpr Resolution kResolutions[] = {kLargePhone, kSmallPhone};

/// The files in the folder of each resolution in turn.
inline std::vector<std::string> inEachResolution(const std::vector<std::string>& files) {
    std::vector<std::string> paths;
    for (const Resolution& resolution : kResolutions) {
        for (const std::string& file : files) paths.push_back(resolution.folder + file);
    }
    return paths;
}

} // namespace bake
