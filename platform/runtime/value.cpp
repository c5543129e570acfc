/*
 * Converts between texts, numbers and dates, and carries values to and from the variables that a
 * `Field` points at. Conversions do not fail: a text that is no number counts as 0, and a number
 * that is no day in range as no date. Numbers are the common middle form, through which a text
 * becomes a date.
 */
#include "runtime/value.h"

namespace plov {

Text Value::text() const {
    if (const auto* text = std::get_if<Text>(&value_)) return *text;
    return number().plain();
}

Decimal Value::number() const {
    if (const auto* number = std::get_if<Decimal>(&value_)) return *number;
    if (const auto* date = std::get_if<Date>(&value_)) return date->number();
    return Decimal::parse(std::get<Text>(value_)).value_or(0);
}

Date Value::date() const {
    if (const auto* date = std::get_if<Date>(&value_)) return *date;
    static const Date last = Date::of(9999, 12, 31);
    const Date date{number().toInt()};
    // Day numbers past the end of the year 9999 count as no date.
    return date && date <= last ? date : Date{};
}

int toInt(TextView text) {
    return Decimal::parse(text).value_or(0).toInt();
}

Value Field::get() const {
    return std::visit(
        []<class Target>(Target target) {
            // The one alternative that is no pointer is the unbound state, which reads as an empty
            // text.
            if constexpr (std::is_pointer_v<Target>) return Value{*target};
            return Value{};
        },
        target_);
}

void Field::set(const Value& value) const {
    struct Setter {
        const Value& value;
        void operator()(std::monostate /*unbound*/) const {}
        // Trailing blanks are dropped on the way in, so a variable set through a field does not
        // hold them.
        void operator()(Text* text) const { *text = trimRight(value.text()); }
        void operator()(bool* flag) const { *flag = value.number() != 0; }
        void operator()(int* whole) const { *whole = value.number().toInt(); }
        void operator()(double* real) const { *real = value.number().toDouble(); }
        void operator()(Decimal* number) const { *number = value.number(); }
        void operator()(Date* date) const { *date = value.date(); }
    };
    std::visit(Setter{value}, target_);
}

} // namespace plov
