#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/animation/RigNode.h"

namespace engine {

/// An animated character that can pass smoothly from one animation into another. See RigData::loadSkeleton.
class Skeleton : public RigNode {
public:
    /// Null for null.
    static Skeleton* create(RigData* data) { return data ? make<Skeleton>(data) : nullptr; }
    explicit Skeleton(RigData* data) : RigNode(data) {}

    /// From now on `to` is blended in over this time whenever it follows `from`. Other changes are cuts.
    void setMix(std::string from, std::string to, float seconds) { mixes_[{std::move(from), std::move(to)}] = seconds; }

private:
    float mixSeconds(const std::string& from, const std::string& to) const override {
        const auto found = mixes_.find({from, to});
        return found == mixes_.end() ? 0 : found->second;
    }

    std::map<std::pair<std::string, std::string>, float> mixes_;
};

} // namespace engine
