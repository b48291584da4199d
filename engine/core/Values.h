#pragma once

#include <string>

#include "engine/core/Containers.h"
#include "engine/core/Object.h"

// The dynamic values that file data is made of. Game state uses the typed containers instead.

namespace engine {

/// A text, which may stand for a number. Numbers are read in the "C" locale, from the start of the text, and are 0
/// when there is none.
class String : public Object {
public:
    static String* create(std::string text) { return make<String>(std::move(text)); }
    explicit String(std::string text) : text_(std::move(text)) {}

    const std::string& str() const { return text_; }
    const char* c_str() const { return text_.c_str(); }
    bool empty() const { return text_.empty(); }

    /// Stops at the limits of an int.
    int intValue() const;
    float floatValue() const;
    double doubleValue() const;
    /// False for "", "0" and "false".
    bool boolValue() const;

private:
    std::string text_;
};

/// A boxed number, such as the object of a notification.
class Number : public Object {
public:
    static Number* create(double value) { return make<Number>(value); }
    explicit Number(double value) : value_(value) {}

    /// Truncated; stops at the limits of an int.
    int intValue() const;
    float floatValue() const { return static_cast<float>(value_); }
    double doubleValue() const { return value_; }
    bool boolValue() const { return value_ != 0; }

private:
    double value_;
};

/// Truncates; stops at the limits of an int, and gives 0 for NaN.
int saturatedInt(double value);

class Array : public Object {
public:
    static Array* create() { return make<Array>(); }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    /// Null when the index is out of range or the item is not a T.
    template <class T = Object>
    T* at(std::size_t index) const {
        return index < items_.size() ? dynamic_cast<T*>(items_[index].get()) : nullptr;
    }

    /// Ignores null.
    void add(Object* item);
    void addString(std::string text);
    /// For inserting, removing and sorting. Holds no nulls.
    Vector<Object>& items() { return items_; }

private:
    Vector<Object> items_;
};

/// Objects by text key, in order of insertion; see Map for set, erase, keys and loops.
class Dictionary : public Object, public Map<std::string, Object> {
public:
    static Dictionary* create() { return make<Dictionary>(); }

    /// Null when the key is missing or its object is not a T.
    template <class T = Object>
    T* get(const std::string& key) const {
        return dynamic_cast<T*>(Map::get(key));
    }

    /// Never null: the empty text when the key holds no string.
    const String* valueForKey(const std::string& key) const;
    void setString(std::string key, std::string text);
};

} // namespace engine
