// KAVEL, the data dictionary: a record struct for each table of tables.def, and the same tables described as data.
#pragma once

#include "runtime/value.h"

#include <optional>

namespace plov::KAVEL {

enum class ColumnType { Characters, Integer, Real, Day };

struct Column {
    Text name;
    ColumnType type;
    int width;          ///< of a text, in characters
    std::size_t offset; ///< in the record struct
    bool isPersonName = false;

    // `record` is a record struct of the column's table.
    Value get(const void* record) const;
    Field in(void* record) const;
};

struct Key {
    Text name;
    std::vector<Text> columns;
    bool primary;
};

struct Table {
    Text name;
    std::vector<Column> columns;
    std::vector<Key> keys;

    /// By name in any letter case; null when there is none.
    const Column* column(TextView columnName) const;
    const Key& key(TextView keyName) const;

    /// Null for a table whose rows are told apart by `rowNumber`.
    const Key* primaryKey() const;

    /// The qualified columns that give the table's rows one fixed order.
    std::vector<Text> fixedOrder() const;
};

inline constexpr TextView rowNumber = "FILA";

const std::vector<Table>& tables();

/// By name in any letter case; null when there is none.
const Table* findTable(TextView name);

struct ColumnOf {
    const Table& table;
    const Column& column;
};

/// Finds "EMP.Area" or "EMP:AREA".
std::optional<ColumnOf> findColumn(TextView qualifiedName);

// clang-format off
#define TABLE(name) struct name { static const Table& table();
#define TEXT(name, width) Text name;
#define INTEGER(name) int name = 0;
#define REAL(name) double name = 0;
#define DATE(name) Date name;
#define END_TABLE(name) };
#include "dictionary/expand_tables.inc"
// clang-format on

template <class T>
concept Record = std::same_as<decltype(T::table()), const Table&>;

/// One record buffer for each table: `EMP.F_RETIRO`.
struct Buffers {
#define TABLE(name) KAVEL::name name;
#include "dictionary/expand_tables.inc"

    /// The buffer of a table chosen at run time.
    void* bufferOf(const Table& table);
};

} // namespace plov::KAVEL
