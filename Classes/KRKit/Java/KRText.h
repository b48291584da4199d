#pragma once

#include <string>

#include "engine/core/Values.h"

namespace korvane {

/// A text on its way to the Java half, made from any of the usual forms. Null becomes "".
class KRText {
public:
    KRText(const char* text) : text_(text ? text : ""), null_(!text) {}
    KRText(std::string text) : text_(std::move(text)) {}
    KRText(const engine::String* text) : KRText(text ? text->c_str() : nullptr) {}
    KRText(const engine::RefPtr<engine::String>& text) : KRText(text.get()) {}
    KRText(std::nullptr_t) : null_(true) {}

    const std::string& str() const { return text_; }
    bool isNull() const { return null_; }

private:
    std::string text_;
    bool null_ = false;
};

} // namespace korvane
