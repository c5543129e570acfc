/*
 * Reads a history of fixed-size records and pairs the images before and after a change, employee
 * by employee. readHistory cuts the bytes into records, reports and skips those it cannot read,
 * and keeps one table's, sorted by stamp. changesByEmployee relies on that order, since it takes
 * the latest before-image seen so far as the partner of a wanted record.
 */
#include "variables/history_file.h"

#include <algorithm>
#include <unordered_map>

namespace plov::variables {
namespace {

// Of each 1502 bytes the last two are not parsed.
constexpr std::size_t recordSize = 1502, lineSize = 1500;
constexpr std::size_t stampAt = 10, dateSize = 5, stampSize = 12, tableAt = 23;

bool isDigits(std::string_view bytes) {
    return bytes.find_first_not_of("0123456789") == std::string_view::npos;
}

// Needs a whole line, as substr throws past the end. The operation is at 0, the stamp from 10 to
// 21 with the date in its first five digits, the first '#' at 22, the table's name from 23 to the
// next '#', and the image after that.
std::optional<HistoryRecord> parse(std::string_view line) {
    const std::string_view operation = line.substr(0, 1), date = line.substr(stampAt, dateSize);
    const std::size_t tableEnd = line.find('#', tableAt);
    if (!isDigits(operation) || !isDigits(date)) return std::nullopt;
    if (line.find('#') != tableAt - 1 || tableEnd == std::string_view::npos) return std::nullopt;
    return HistoryRecord{.operation = Operation{toInt(operation)},
                         .date = Date{toInt(date)},
                         .stamp = line.substr(stampAt, stampSize),
                         .table = line.substr(tableAt, tableEnd - tableAt),
                         .image = line.substr(tableEnd + 1)};
}

} // namespace

std::vector<HistoryRecord> readHistory(std::string_view bytes, TextView table,
                                       const std::function<void(const Text&)>& skipped) {
    std::vector<HistoryRecord> records;
    for (std::size_t at = 0; at < bytes.size(); at += recordSize) {
        const bool isWhole = bytes.size() - at >= recordSize;
        const auto record = isWhole ? parse(bytes.substr(at, lineSize)) : std::nullopt;
        if (!record)
            skipped(concat("Se omite el registro ", at / recordSize + 1, " del archivo histórico: está ",
                           isWhole ? "mal formado" : "incompleto"));
        else if (sameIgnoringCase(record->table, table))
            records.push_back(*record);
    }
    // Stable, so records with equal stamps keep the file's order and a before-image stays ahead of
    // the change that follows it.
    std::ranges::stable_sort(records, {}, &HistoryRecord::stamp);
    return records;
}

std::vector<EmployeeChanges> changesByEmployee(const std::vector<HistoryRecord>& records, const ImageField& employee,
                                               Operation wanted, Date from, Date to) {
    std::vector<EmployeeChanges> employees;
    std::unordered_map<Text, std::size_t> positions;
    std::unordered_map<Text, std::string_view> beforeImages;
    for (const HistoryRecord& record : records) {
        const Text code = employee.in(record.image);
        if (code.empty()) continue;
        // Kept before the date test, so a change in range finds its before-image even when that is
        // dated earlier.
        if (record.operation == Operation::BeforeChange) beforeImages[code] = record.image;
        if (record.date < from || record.date > to) continue;
        const auto [position, isNew] = positions.try_emplace(code, employees.size());
        if (isNew) employees.push_back({code});
        if (record.operation == wanted)
            employees[position->second].changes.push_back({beforeImages[code], record.image});
    }
    // Done last, because `positions` holds indexes that an earlier erasure would shift.
    std::erase_if(employees, [](const EmployeeChanges& each) { return each.changes.empty(); });
    return employees;
}

} // namespace plov::variables
