#pragma once

#include <string>

/// Where a test finds things. Every folder ends in "/".
namespace test {

/// Empty when the test starts and deleted when it ends; the engine's writable path.
const std::string& dataFolder();
/// The baked package; the engine's package root.
std::string packageFolder();
std::string buildFolder();
std::string sourceFolder();

} // namespace test
