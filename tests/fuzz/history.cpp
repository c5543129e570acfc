// A history file, laid out by a dictionary whose first type is outside input too.
// Sources: src/variables/history_file.cpp src/variables/record_image.cpp
// Options: -max_len=6000 -len_control=0
#include "variables/history_file.h"

#include <cstdint>
#include <cstdlib>

using namespace plov;
using namespace plov::variables;

namespace {

void readAll(const std::vector<KAVEL::VRH>& dictionary, const std::string& file) {
    const ImageLayout layout{dictionary};
    const auto records = readHistory(file, "EMP", [](const Text& /*why*/) {});
    for (const auto& each : changesByEmployee(records, layout.field("1"), Operation::Change, Date{1}, Date{99'999}))
        for (const RowChange& change : each.changes)
            for (const KAVEL::VRH& VRH : dictionary)
                for (const std::string_view image : {change.before, change.after}) {
                    // A block of its own, so that a read into the next record is caught.
                    const std::vector<char> alone(image.begin(), image.end());
                    const Text value = layout.field(VRH.CAMPO).in({alone.data(), alone.size()});
                    if (fromWindows1252(toWindows1252(value)) != value) std::abort();
                }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(data, data + size);
    std::vector<KAVEL::VRH> dictionary;
    for (const Text& type : std::vector<Text>{bytes.substr(0, bytes.find('\n')), "STRING(2)", "DECIMAL(9,2)", "REAL",
                                              "SHORT", "BYTE", "DATE", "DECIMAL(31,12)", "CSTRING(1420)", "LONG"})
        dictionary.push_back({.CAMPO = concat(dictionary.size()), .TIPO = type});
    readAll(dictionary, bytes);

    // Chance seldom makes a valid start, so the same bytes are also tried as images.
    std::string file;
    for (std::size_t at = 0; at < size; at += 60)
        file += concat(at % 120 == 0 ? "2" : "9", "         810000000000#EMP#", bytes.substr(at, 60), Text(1502, ' '))
                    .substr(0, 1502);
    readAll(dictionary, file);
    return 0;
}
