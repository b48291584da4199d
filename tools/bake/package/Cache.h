#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bake {

/// Outputs of earlier jobs by their key, in a folder that several checkouts may share. It only saves time: whatever
/// goes wrong with it counts as a miss.
class Cache {
public:
    /// An empty name makes a cache that keeps nothing.
    explicit Cache(std::string folder) : folder_(std::move(folder)) {}

    /// $TARNWICK_BAKE_CACHE, or else "tarnwick-bake" in the user's cache folder.
    static std::string defaultFolder();

    std::optional<std::vector<std::string>> find(const std::string& key) const;
    void store(const std::string& key, const std::vector<std::string>& files) const;
    /// Drops what was used longest ago, until the rest fits the size limit.
    void prune() const;

private:
    std::string folder_;
};

} // namespace bake
