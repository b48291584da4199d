#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/core/Values.h"

// Values inside nested dictionaries, named by a path such as "a/b" or "a.b". The readers know the engine's strings and
// numbers; any other value, a KRNumber included, counts as missing. A null dictionary holds nothing.

/// Null when nothing is there; the fallback answers only a path made of separators alone.
/// A null separator stands for "/" and ".".
engine::Object* objectAtPath(const engine::Dictionary* dictionary, const std::string& path, const char* separator,
                             engine::Object* fallback);
engine::Object* objectAtPath(const engine::Dictionary* dictionary, const std::string& path,
                             engine::Object* fallback = nullptr);

engine::Dictionary* dictionaryAtPath(const engine::Dictionary* dictionary, const std::string& path,
                                     engine::Dictionary* fallback = nullptr);
engine::Array* arrayAtPath(const engine::Dictionary* dictionary, const std::string& path,
                           engine::Array* fallback = nullptr);

/// Never null. A number reads as its integer in decimal.
engine::String* stringAtPath(const engine::Dictionary* dictionary, const std::string& path, const char* fallback = "");
int intAtPath(const engine::Dictionary* dictionary, const std::string& path, int fallback = 0);
double doubleAtPath(const engine::Dictionary* dictionary, const std::string& path, double fallback = 0);
/// A text is true unless it is "", "0" or "false".
bool boolAtPath(const engine::Dictionary* dictionary, const std::string& path, bool fallback = false);

/// Makes the dictionaries on the way. False for an empty path, or when something else stands in the way.
bool setObjectAtPath(engine::Dictionary* dictionary, engine::Object* object, const std::string& path,
                     const char* separator = nullptr);

/// Stores each object at its path. Stops with false at one that cannot be stored, and with true at a null object.
bool setKeyValues(engine::Dictionary* dictionary,
                  std::initializer_list<std::pair<std::string, engine::Object*>> pathsAndObjects);
