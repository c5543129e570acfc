// Display pictures.
//
//   @s20          text, 20 characters; "@s" alone has no limit
//   @n-15.2b      number: "-" leaves room for a sign, 15 positions, 2 decimals, "b" shows zero as blank
//   @n015 @n_9    filled with zeros; without separators
//   @n12.         points between the thousands
//   @n~%~7.2      the text between the tildes stands before the number, within its positions
//   @d6 @d17      dd/mm/yyyy     @d2 mm/dd/yyyy     @d10 yyyy/mm/dd     @d12 yyyymmdd
//   @t4           hh:mm:ss       @t6 hh:mm:ssAM     (from hundredths of a second)
//                 a "." or "-" after a date or time picture is its separator: "@d6." is dd.mm.yyyy
//   @pPagina <<<#p   a pattern: each "#" is a digit, each "<" a digit or nothing
#pragma once

#include "runtime/value.h"

#include <optional>

namespace plov {

/// A value as it goes on paper, whose drawer narrows a text that is wider than its box (see `TextMark`).
struct PaperText {
    Text text;
    Text withoutSeparators; ///< the same number without its thousands separators; empty when it has none
};

class Picture {
public:
    enum class Kind { Plain, Characters, Number, Day, Time, Pattern };

    /// The empty picture shows a value as its plain text. An unknown picture is a programming error and throws.
    Picture() = default;
    Picture(TextView picture);
    Picture(const char* picture) : Picture{TextView{picture}} {}
    Picture(const Text& picture) : Picture{TextView{picture}} {}

    Kind kind() const { return kind_; }
    const Text& source() const { return source_; }

    /// In characters; 0 when there is no limit.
    std::size_t width() const { return width_; }
    int decimals() const { return decimals_; }
    bool zeroFilled() const { return zeroFilled_; }
    bool groupsThousands() const { return kind_ == Kind::Number && separator_ != 0; }

    /// Exactly `width()` characters, texts to the left and numbers to the right. A number never loses a digit or its
    /// sign: one that is too wide drops its separators and then grows. A text that is no number is shown as it is.
    Text format(const Value& value) const;

    /// As `format`, without the blanks that fill the width.
    Text show(const Value& value) const;

    /// As `show`, but a number keeps its separators however wide it is, since on paper it is narrowed to fit.
    PaperText showOnPaper(const Value& value) const;

    /// What a person typed, as a value; none when the picture cannot hold it.
    std::optional<Value> parse(TextView typed) const;

private:
    void readNumberPicture(TextView rest);
    bool showsAsNumber(const Value& value) const;
    std::size_t roomForDigits() const;
    PaperText bothForms(Decimal number) const;
    Text showNumber(Decimal number) const;
    Text digitsOf(Decimal number) const;
    Text grouped(Text digits) const;
    Text showDate(Date date) const;
    Text showTime(int hundredths) const;
    Text showPattern(Decimal number) const;
    std::optional<Value> parseNumber(TextView typed) const;
    std::optional<Value> parseDate(TextView typed) const;

    Text source_;
    Text prefix_;
    Kind kind_ = Kind::Plain;
    std::size_t width_ = 0;
    int decimals_ = 0;
    int form_ = 0;
    char separator_ = 0;
    bool zeroFilled_ = false;
    bool blankWhenZero_ = false;
};

inline Text format(const Value& value, const Picture& picture) {
    return picture.format(value);
}

/// "@d6.", the form in which people read dates.
Text dateText(Date date);

} // namespace plov
