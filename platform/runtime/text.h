// Text is UTF-8. Widths and positions count characters, and trailing blanks never count.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plov {

using Text = std::string;
using TextView = std::string_view;

std::size_t length(TextView text);

/// The first `width` characters, without trailing blanks: what a field of that width keeps.
Text cut(TextView text, std::size_t width);

/// `count` characters from position `first`, counted from 1.
Text slice(TextView text, std::size_t first, std::size_t count = TextView::npos);

/// Exactly `width` characters: cut, or filled with blanks on the right.
Text fixedWidth(TextView text, std::size_t width);

/// Filled on the left to at least `width` characters.
Text padLeft(TextView text, std::size_t width, char fill = ' ');

Text trimRight(TextView text);
Text trim(TextView text);
bool isBlank(TextView text);

/// Upper case, including Ñ and the accented vowels.
Text upper(TextView text);
bool sameIgnoringCase(TextView a, TextView b);

/// Upper case without accents, for searching.
Text searchForm(TextView text);

Text replaceAll(TextView text, TextView from, TextView to);
std::vector<Text> split(TextView text, char separator);
Text join(const std::vector<Text>& parts, TextView separator);

/// Appends `part`, after `separator` unless `list` is still empty. A blank part adds nothing.
void appendTo(Text& list, TextView separator, TextView part);

/// Malformed bytes become U+FFFD.
std::u32string codePoints(TextView text);

/// One byte a character; what the code page lacks becomes "?".
std::string toWindows1252(TextView text);
Text fromWindows1252(std::string_view bytes);

} // namespace plov
