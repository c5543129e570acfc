/*
 * Reads a picture such as "@n10.2" once, in the constructor, and from then on turns values into
 * text and typed text into values by what it found. show() picks the routine for the picture's
 * kind, and format() fills the result to the picture's width. For numbers, bothForms() builds the
 * text with and without separators; showNumber() chooses by the picture's width, while
 * showOnPaper() hands over both so that the choice can follow the room on the page.
 */
#include "runtime/picture.h"

#include <ranges>
#include <stdexcept>

namespace plov {
namespace {

// Removes the first character if it is one of `oneOf`, and otherwise leaves the text as it was, so
// a failed try can be followed by another.
bool take(TextView& text, TextView oneOf) {
    if (text.empty() || oneOf.find(text.front()) == TextView::npos) return false;
    text.remove_prefix(1);
    return true;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int takeNumber(TextView& text) {
    int number = 0;
    // Stops once the number has reached 1000, so it never exceeds 9999 and cannot overflow;
    // further digits stay in `text`. Without any digit the result is 0.
    for (; !text.empty() && isDigit(text.front()) && number < 1000; text.remove_prefix(1))
        number = number * 10 + (text.front() - '0');
    return number;
}

Text twoDigits(int number) {
    return padLeft(std::to_string(number), 2, '0');
}

} // namespace

Picture::Picture(TextView picture) : source_{picture} {
    if (picture.empty()) return;
    const auto refuse = [&] { throw std::invalid_argument{"Formato desconocido: " + source_}; };
    TextView rest = picture;
    if (!take(rest, "@")) refuse();
    if (take(rest, "sS")) {
        kind_ = Kind::Characters;
        width_ = static_cast<std::size_t>(takeNumber(rest));
    } else if (take(rest, "nN")) {
        readNumberPicture(rest);
    } else if (take(rest, "dD")) {
        kind_ = Kind::Day;
        form_ = takeNumber(rest);
        if (form_ != 2 && form_ != 6 && form_ != 10 && form_ != 12 && form_ != 17) refuse();
        separator_ = take(rest, ".") ? '.' : take(rest, "-") ? '-' : '/';
        // Form 12 runs year, month and day together in 8 characters; the others have two
        // separators more.
        width_ = form_ == 12 ? 8 : 10;
    } else if (take(rest, "tT")) {
        kind_ = Kind::Time;
        form_ = takeNumber(rest);
        if (form_ != 4 && form_ != 6) refuse();
        separator_ = take(rest, ".") ? '.' : take(rest, "-") ? '-' : ':';
        width_ = form_ == 4 ? 8 : 10;
    } else if (take(rest, "pPkK") && !rest.empty()) {
        kind_ = Kind::Pattern;
        // The pattern's closing letter is still in `rest` and takes no room: "@p##-##p" is 5 wide.
        width_ = length(rest) - 1;
    } else {
        refuse();
    }
}

void Picture::readNumberPicture(TextView rest) {
    kind_ = Kind::Number;
    // A prefix stands between tildes: "@n~Q~8.2" gives "Q", a width of 8 and 2 decimals. The width
    // includes the prefix.
    if (take(rest, "~")) {
        prefix_ = rest.substr(0, rest.find('~'));
        rest.remove_prefix(prefix_.size());
        take(rest, "~");
    }
    take(rest, "-");
    const bool bare = take(rest, "_");
    zeroFilled_ = take(rest, "0");
    width_ = static_cast<std::size_t>(takeNumber(rest));
    separator_ = bare || zeroFilled_ ? '\0' : ',';
    // A point followed by a digit starts the decimals; a point alone makes the point the thousands
    // separator, as in "@n10.".
    if (take(rest, ".")) {
        if (!rest.empty() && isDigit(rest.front()))
            decimals_ = takeNumber(rest);
        else
            separator_ = '.';
    }
    blankWhenZero_ = take(rest, "bB");
}

Text Picture::format(const Value& value) const {
    if (kind_ == Kind::Number) return padLeft(show(value), width_);
    if (kind_ == Kind::Pattern || width_ == 0) return show(value);
    Text text = show(value);
    return length(text) < width_ ? fixedWidth(text, width_) : text;
}

Text Picture::show(const Value& value) const {
    switch (kind_) {
    case Kind::Plain: return trimRight(value.text());
    // Only text is cut to the width, since a number that lost digits would read as another number.
    case Kind::Characters: return width_ > 0 && value.isText() ? cut(value.text(), width_) : trimRight(value.text());
    case Kind::Number: return showsAsNumber(value) ? showNumber(value.number()) : trim(value.text());
    case Kind::Day: return showDate(value.date());
    case Kind::Time: return showTime(value.number().toInt());
    case Kind::Pattern: return showPattern(value.number());
    }
    return {};
}

PaperText Picture::showOnPaper(const Value& value) const {
    if (!groupsThousands() || !showsAsNumber(value)) return {show(value)};
    return bothForms(value.number());
}

bool Picture::showsAsNumber(const Value& value) const {
    return !value.isText() || Decimal::parse(value.text());
}

std::size_t Picture::roomForDigits() const {
    // The smaller of the two is subtracted because these are unsigned: a prefix wider than the
    // picture leaves 0, not a huge number.
    return width_ - std::min(width_, length(prefix_));
}

/// Blank for a zero that shows blank; without separators when they make no difference.
PaperText Picture::bothForms(Decimal number) const {
    // Rounded first, so with 2 decimals 0.004 counts as zero and shows blank.
    if (blankWhenZero_ && number.rounded(decimals_) == 0) return {};
    const Text digits = digitsOf(number);
    const Text withSeparators = grouped(digits);
    // Equal lengths mean that no separator went in. The second form then stays empty, which tells
    // the reader of both that there is no alternative.
    if (withSeparators.size() == digits.size()) return {prefix_ + withSeparators};
    return {prefix_ + withSeparators, prefix_ + digits};
}

Text Picture::showNumber(Decimal number) const {
    PaperText shown = bothForms(number);
    // In "@n8.2", 12345.67 with its separator takes 9 characters and is shown as "12345.67". The
    // plain form is not cut, even if it is too wide as well.
    const bool keepsSeparators =
        shown.withoutSeparators.empty() || shown.text.size() - prefix_.size() <= roomForDigits();
    return keepsSeparators ? std::move(shown.text) : std::move(shown.withoutSeparators);
}

/// The sign, the digits and the zeros that fill the picture; no separators.
Text Picture::digitsOf(Decimal number) const {
    Text text = number.fixed(decimals_);
    const std::size_t sign = text.front() == '-' ? 1 : 0;
    // Zeros go in after the sign: -5 in a room of 4 becomes "-005".
    if (const std::size_t room = roomForDigits(); zeroFilled_ && text.size() < room)
        text.insert(sign, room - text.size(), '0');
    return text;
}

Text Picture::grouped(Text digits) const {
    if (separator_ == 0) return digits;
    const std::size_t firstDigit = digits.front() == '-' ? 1 : 0;
    // Works from the decimal point to the left, so that places still to come do not move:
    // 1234567.89 becomes 1234,567.89 and then 1,234,567.89. Counting from the first digit keeps
    // -123 from turning into "-,123".
    for (std::size_t at = std::min(digits.find('.'), digits.size()); at > firstDigit + 3; at -= 3)
        digits.insert(at - 3, 1, separator_);
    return digits;
}

Text Picture::showDate(Date date) const {
    if (!date) return {};
    const Text year = std::to_string(date.year());
    const Text month = twoDigits(date.month());
    const Text day = twoDigits(date.day());
    switch (form_) {
    case 2: return month + separator_ + day + separator_ + year;
    case 10: return year + separator_ + month + separator_ + day;
    case 12: return year + month + day;
    // Forms 6 and 17 end here; the constructor has refused the rest.
    default: return day + separator_ + month + separator_ + year;
    }
}

Text Picture::showTime(int hundredths) const {
    const int seconds = hundredths / 100;
    const int hour = seconds / 3600 % 24;
    const Text rest = separator_ + twoDigits(seconds / 60 % 60) + separator_ + twoDigits(seconds % 60);
    if (form_ == 4) return twoDigits(hour) + rest;
    // Hours 0 and 12 both show as 12, and 13 shows as 1: (13 + 11) % 12 + 1.
    return std::to_string((hour + 11) % 12 + 1) + rest + (hour < 12 ? "AM" : "PM");
}

Text Picture::showPattern(Decimal number) const {
    Text text = source_.substr(2, source_.size() - 3);
    Text digits = number.fixed(0);
    const std::size_t first = text.find_first_of("<#");
    if (first == Text::npos) return text;
    // Fills places from the right. In "##-##", 123 gives "01-23", as a "#" without a digit shows 0
    // while a "<" disappears. Digits left over go in before the first place, so 12345 gives
    // "123-45" and none is lost.
    for (std::size_t at = text.size(); at-- > first;) {
        if (text[at] != '#' && text[at] != '<') continue;
        if (digits.empty()) {
            text.replace(at, 1, text[at] == '#' ? "0" : "");
        } else {
            text[at] = digits.back();
            digits.pop_back();
        }
    }
    return text.insert(first, digits);
}

std::optional<Value> Picture::parse(TextView typed) const {
    if (kind_ == Kind::Day) return parseDate(trim(typed));
    if (kind_ == Kind::Number) return parseNumber(trim(replaceAll(typed, prefix_, "")));
    return show(typed);
}

std::optional<Value> Picture::parseNumber(TextView typed) const {
    if (typed.empty()) return Value{};
    // A separator stands before three digits: "1,5" is a slip, not fifteen.
    const std::vector<Text> groups = split(typed, separator_ == '.' ? '.' : ',');
    for (const Text& group : groups | std::views::drop(1))
        if (std::min(group.find('.'), group.size()) != 3) return std::nullopt;
    const auto number = Decimal::parse(join(groups, ""));
    // The number must fit the picture without separators, its decimals included: "@n6.2" refuses
    // 12345.5, which would be "12345.50".
    if (!number || number->fixed(decimals_).size() > width_) return std::nullopt;
    return number->rounded(decimals_);
}

// Day first, with any separator or none; a date that starts with its year is understood too.
std::optional<Value> Picture::parseDate(TextView typed) const {
    if (typed.empty()) return Date{};
    const Text dotted = replaceAll(replaceAll(typed, "/", "."), "-", ".");
    if (dotted.find_first_not_of("0123456789.") != Text::npos) return std::nullopt;
    std::vector<Text> parts = split(dotted, '.');
    // Eight digits in a row are cut into 2, 2 and 4 when the picture puts the year last. Forms 10
    // and 12 start with the year and leave such input to Date::fromIso.
    if (parts.size() == 1 && typed.size() == 8 && form_ != 10 && form_ != 12)
        parts = {slice(typed, 1, 2), slice(typed, 3, 2), slice(typed, 5, 4)};
    // A first part of four digits is the year. Otherwise the year is last, and form 2 alone reads
    // the month first: 3/4 is 4 March there and 3 April elsewhere.
    std::optional<Date> date;
    if (parts.size() != 3)
        date = Date::fromIso(typed);
    else if (parts[0].size() == 4)
        date = Date::checked(toInt(parts[0]), toInt(parts[1]), toInt(parts[2]));
    else
        date = Date::checked(toInt(parts[2]), toInt(parts[form_ == 2 ? 0 : 1]), toInt(parts[form_ == 2 ? 1 : 0]));
    return date ? std::optional<Value>{*date} : std::nullopt;
}

Text dateText(Date date) {
    static const Picture picture{"@d6."};
    return picture.show(date);
}

} // namespace plov
