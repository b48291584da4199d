#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace test {

/// Makes the test's data folder the package, and fills it with just what the test needs.
class TestPackage {
public:
    TestPackage();

    void write(const std::string& name, const std::string& bytes) const;
    /// A white picture.
    void writePng(const std::string& name, engine::Size pixels) const;
    /// A sheet of equal white frames, with its texture beside it.
    void writeSheet(const std::string& name, const std::vector<std::string>& frames, engine::Size pixels) const;
};

} // namespace test
