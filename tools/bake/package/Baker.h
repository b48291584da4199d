#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace bake {

struct BakeOptions {
    /// Ends in "/".
    std::string contentFolder;
    std::string packageFolder;
    /// Empty for none.
    std::string cacheFolder;
    /// Changes whenever the baker's own code or libraries do.
    std::string bakerVersion;
    /// Hears of each job that has been done, one call at a time.
    std::function<void(std::size_t done, std::size_t total, const std::string& output)> onProgress;
};

struct BakeReport {
    /// The first output of each job that was baked, or taken from the cache; sorted.
    std::vector<std::string> baked;
    std::vector<std::string> fromCache;
    /// Each names a file and a reason.
    std::vector<std::string> errors;
};

/// Brings the package up to date. A job that fails leaves its old outputs alone, and the other jobs still run.
BakeReport bakePackage(const BakeOptions& options);

} // namespace bake
