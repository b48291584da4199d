#pragma once

#include "engine/core/Object.h"

namespace engine {
class String;
}

namespace korvane {

/// A number or a boolean that remembers which kind it was given as, and can be read as any of them.
class KRNumber : public engine::Object {
public:
    enum class ValueType { Bool = 0, Int = 1, Float = 2, Double = 3, LongLong = 4 };
    /// The decimals that JSON keeps of a float or a double.
    static constexpr int kWrittenDecimals = 6;

    static KRNumber* create() { return engine::make<KRNumber>(); }
    template <class T>
    requires std::is_arithmetic_v<T>
    static KRNumber* create(T value) {
        KRNumber* number = create();
        number->setValue(value);
        return number;
    }
    /// Reads a decimal number, "true" or "false". The way it is written decides the kind.
    static KRNumber* create(const engine::String* text);

    ValueType valueType() const { return type_; }
    bool boolValue() const { return bool_; }
    int intValue() const { return int_; }
    float floatValue() const { return float_; }
    double doubleValue() const { return double_; }
    long long int64Value() const { return int64_; }

    void setValue(bool value) { setInteger(value, ValueType::Bool); }
    void setValue(int value) { setInteger(value, ValueType::Int); }
    /// The int view keeps the low 32 bits.
    void setValue(long long value) { setInteger(value, ValueType::LongLong); }
    /// The integer views are truncated, and stop at their limits.
    void setValue(float value) { setReal(value, ValueType::Float); }
    void setValue(double value) { setReal(value, ValueType::Double); }

private:
    void setInteger(long long value, ValueType type);
    void setReal(double value, ValueType type);
    void read(const engine::String& text);

    ValueType type_ = ValueType::Int;
    bool bool_ = false;
    int int_ = 0;
    float float_ = 0;
    double double_ = 0;
    long long int64_ = 0;
};

} // namespace korvane
