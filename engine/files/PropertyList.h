#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Values.h"

/// XML property lists. Every scalar loads as a String (true and false as "1" and "0"). A list that is empty, cut short
/// or malformed gives null and one log line, never a part of its contents. Results are autoreleased.
namespace engine::plist {

/// `name` is only for the log.
Object* parse(std::string_view xml, std::string_view name);

/// Null also when the file is missing (quietly) or holds something else.
Dictionary* readDictionary(std::string_view name);
Array* readArray(std::string_view name);
/// Leaves nothing in the pool, for threads that never drain theirs.
RefPtr<Object> readOwned(std::string_view name);

/// Nothing, with a log line, when the tree holds anything but dictionaries, arrays, strings and numbers.
std::optional<std::string> serialize(const Object& root);

/// Replaces the file atomically; a failure is logged.
bool write(const Object& root, const std::string& path);

} // namespace engine::plist
