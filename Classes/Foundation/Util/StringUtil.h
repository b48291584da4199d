#pragma once

#include <string>
#include <string_view>

#include "engine/core/Values.h"

/// Conversions between texts, integers and the engine's value objects.
class StringUtil : public engine::Object {
public:
    static StringUtil* sharedStrUtil();
    bool init() { return true; }

    /// The pieces as strings. An empty piece ends the splitting: the rest, with its delimiter, is the last piece.
    static engine::Array* split(std::string_view text, std::string_view delimiter);

    static engine::String* transIntToStringObject(int n) { return engine::String::create(transIntToStr(n)); }
    static std::string transIntToStr(int n) { return std::to_string(n); }
    /// The leading integer, or 0.
    static int transCharToInt(const std::string& text) { return engine::String(text).intValue(); }
};
