/*
 * Keeps settings in a text file of bracketed section headings and name=value lines, with nothing
 * held in memory between calls. Reading and updating each lock the mutex, load the file as lines,
 * find the heading and then the entry below it. An update changes or inserts one line and then
 * replaces the file as a whole.
 */
#include "runtime/settings.h"

#include <algorithm>

namespace plov {
namespace {

using Lines = std::vector<Text>;

Lines linesOf(const Path& file) {
    if (!fileExists(file)) return {};
    Lines lines = split(replaceAll(readFile(file), "\r\n", "\n"), '\n');
    // A file that ends in a line break splits into one empty part too many. Left in, it would add
    // a blank line at each update, since the writer puts a line break at the end itself.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

bool isHeading(const Text& line) {
    return trim(line).starts_with('[');
}

Text heading(TextView section) {
    return '[' + Text{section} + ']';
}

Lines::iterator findSection(Lines& lines, TextView section) {
    return std::ranges::find_if(lines,
                                [&](const Text& line) { return sameIgnoringCase(trim(line), heading(section)); });
}

/// The entry's line, or else the line that ends the section.
Lines::iterator findEntry(Lines& lines, Lines::iterator section, TextView entry) {
    // Stopping at the next heading keeps an entry of the same name in a later section from being
    // taken for this one.
    return std::find_if(section + 1, lines.end(), [&](const Text& line) {
        const std::size_t equals = line.find('=');
        return isHeading(line) || (equals != Text::npos && sameIgnoringCase(trim(line.substr(0, equals)), entry));
    });
}

} // namespace

Text INIClass::TryFetch(TextView section, TextView entry) const {
    const std::lock_guard lock{mutex_};
    Lines lines = linesOf(file_);
    const auto start = findSection(lines, section);
    if (start == lines.end()) return {};
    const auto line = findEntry(lines, start, entry);
    return line == lines.end() || isHeading(*line) ? Text{} : trim(line->substr(line->find('=') + 1));
}

void INIClass::Update(TextView section, TextView entry, TextView value) {
    const std::lock_guard lock{mutex_};
    Lines lines = linesOf(file_);
    auto start = findSection(lines, section);
    if (start == lines.end()) start = lines.insert(start, heading(section));
    auto line = findEntry(lines, start, entry);
    // A missing entry goes in just before the next heading, or at the end of the file. Inserting
    // can move the lines, so the iterator is taken anew.
    if (line == lines.end() || isHeading(*line)) line = lines.insert(line, Text{});
    *line = Text{entry} + '=' + replaceAll(value, "\n", " ");
    std::error_code ignored; // writing the file reports it
    std::filesystem::create_directories(file_.parent_path(), ignored);
    replaceFile(file_, [&](const Path& temporary) { writeFile(temporary, join(lines, "\n") + '\n'); });
}

} // namespace plov
