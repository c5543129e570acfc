#pragma once

#include "runtime/date.h"
#include "runtime/decimal.h"
#include "runtime/text.h"

#include <variant>

namespace plov {

/// A text, a number or a date: what a cell, an export column or an expression holds.
class Value {
public:
    Value() = default;
    Value(Text text) : value_{std::move(text)} {}
    Value(TextView text) : value_{Text{text}} {}
    Value(const char* text) : value_{Text{text}} {}
    Value(char) = delete;
    Value(Decimal number) : value_{number} {}
    Value(double number) : value_{Decimal{number}} {}
    template <std::integral Whole>
    Value(Whole number) : value_{Decimal{number}} {}
    Value(Date date) : value_{date} {}

    bool isText() const { return std::holds_alternative<Text>(value_); }
    bool isNumber() const { return std::holds_alternative<Decimal>(value_); }
    bool isDate() const { return std::holds_alternative<Date>(value_); }

    /// A number gives its plain decimal text, a date its day number.
    Text text() const;

    /// A text that is no number gives 0, a date its day number.
    Decimal number() const;

    /// A number, or the text of one, is read as a day number.
    Date date() const;

    bool operator==(const Value&) const = default;

private:
    std::variant<Text, Decimal, Date> value_;
};

/// The plain texts of the values, run together.
template <class... Parts>
Text concat(const Parts&... parts) {
    Text text;
    ((text += Value{parts}.text()), ...);
    return text;
}

/// A text read as a whole number; 0 when it is none.
int toInt(TextView text);

/// Refers to a variable that a control edits or an expression names.
class Field {
public:
    Field() = default;
    template <class T>
    requires(!std::same_as<T, Field> && !std::is_const_v<T>) Field(T& variable) : target_{&variable} {}

    explicit operator bool() const { return !std::holds_alternative<std::monostate>(target_); }
    Value get() const;
    void set(const Value& value) const;

private:
    std::variant<std::monostate, Text*, bool*, int*, double*, Decimal*, Date*> target_;
};

} // namespace plov
