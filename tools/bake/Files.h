#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Throws an Error when the file cannot be read.
std::string readFile(const std::string& path);

/// Makes the folder and replaces the file atomically, or throws an Error.
void writeFile(const std::string& path, std::string_view bytes);

/// Every file below `folder`, by its path from there, sorted. Hidden files are left out.
std::vector<std::string> listFiles(const std::string& folder);

/// Size and time of change as one word; "-" when the file is missing.
std::string stampOf(const std::string& path);

/// Forty hexadecimal digits that stand for the bytes.
std::string digestOf(std::string_view bytes);

/// "a/b/c" of "a/b/c.pvr.ccz".
std::string withoutEnding(std::string_view path);

/// "c" of "a/b/c.txt".
std::string stemOf(std::string_view path);

} // namespace bake
