/*
 * Builds the description of the tables once and finds tables, columns and keys in it by name. One
 * include is expanded under different macros to fill the list, to define `table()` for the record
 * structs and to list the offsets of the buffers, so names and order agree among them. A column
 * carries a byte offset, through which `in` and `get` reach its field in an untyped record.
 */
#include "dictionary/tables.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace plov::KAVEL {
namespace {

void addColumn(Table& table, const char* name, ColumnType type, int width, std::size_t offset,
               bool isPersonName = false) {
    table.columns.push_back({name, type, width, offset, isPersonName});
}

// `columns` is a comma-separated list whose blanks are dropped: "A, B" becomes {"A", "B"}.
void addKey(Table& table, const char* name, const char* columns, bool primary) {
    table.keys.push_back({name, split(replaceAll(columns, " ", ""), ','), primary});
}

// The reference holds until the next table is added, since the vector may then move its items.
Table& addTable(std::vector<Table>& all, const char* name) {
    return all.emplace_back(Table{name});
}

std::vector<Table> declaredTables() {
    std::vector<Table> all;
    // clang-format off
#define TABLE(name) { using Fields = name; Table& table = addTable(all, #name);
#define TEXT(name, width) addColumn(table, #name, ColumnType::Characters, width, offsetof(Fields, name));
#define PERSON_NAME(name, width) addColumn(table, #name, ColumnType::Characters, width, offsetof(Fields, name), true);
#define INTEGER(name) addColumn(table, #name, ColumnType::Integer, 0, offsetof(Fields, name));
#define REAL(name) addColumn(table, #name, ColumnType::Real, 0, offsetof(Fields, name));
#define DATE(name) addColumn(table, #name, ColumnType::Day, 0, offsetof(Fields, name));
#define PRIMARY_KEY(name, columns) addKey(table, #name, columns, true);
#define KEY(name, columns) addKey(table, #name, columns, false);
#define END_TABLE(name) }
#include "dictionary/expand_tables.inc"
    // clang-format on
    return all;
}

template <class Item>
const Item* named(const std::vector<Item>& items, TextView name) {
    // The name asked for is trimmed and put in upper case, the declared ones are not: " emp "
    // finds "EMP", but a name declared in lower case would not be found.
    const auto found = std::ranges::find(items, upper(trim(name)), &Item::name);
    return found == items.end() ? nullptr : &*found;
}

} // namespace

// clang-format off
#define TABLE(name) const Table& name::table() { static const Table& found = *findTable(#name); return found; }
#include "dictionary/expand_tables.inc"
// clang-format on

Field Column::in(void* record) const {
    void* member = static_cast<std::byte*>(record) + offset;
    switch (type) {
    case ColumnType::Characters: return *static_cast<Text*>(member);
    case ColumnType::Integer: return *static_cast<int*>(member);
    case ColumnType::Real: return *static_cast<double*>(member);
    case ColumnType::Day: return *static_cast<Date*>(member);
    }
    return {};
}

Value Column::get(const void* record) const {
    // The const is cast away to share the switch in `in`; the field is just read.
    return in(const_cast<void*>(record)).get();
}

const Column* Table::column(TextView columnName) const {
    return named(columns, columnName);
}

const Key& Table::key(TextView keyName) const {
    if (const Key* found = named(keys, keyName)) return *found;
    throw std::logic_error{"La tabla " + name + " no tiene la llave " + Text{keyName}};
}

const Key* Table::primaryKey() const {
    const auto found = std::ranges::find_if(keys, &Key::primary);
    return found == keys.end() ? nullptr : &*found;
}

std::vector<Text> Table::fixedOrder() const {
    // The first key leads, and the primary key, if it is another one, breaks ties. In a table T,
    // keys K1 (A) and primary K2 (B) give T.A, T.B; K1 alone, not primary, gives T.A, T.FILA.
    std::vector<Text> order = keys.empty() ? std::vector<Text>{} : keys.front().columns;
    const Key* primary = primaryKey();
    if (primary == nullptr)
        order.emplace_back(rowNumber);
    else if (primary != &keys.front())
        order.insert(order.end(), primary->columns.begin(), primary->columns.end());
    for (Text& column : order) column = name + '.' + column;
    return order;
}

const std::vector<Table>& tables() {
    // Built at the first call and not changed afterwards, so pointers and references into it stay
    // valid.
    static const std::vector<Table> all = declaredTables();
    return all;
}

const Table* findTable(TextView name) {
    return named(tables(), name);
}

std::optional<ColumnOf> findColumn(TextView qualifiedName) {
    // The first point or colon divides table from column; a bare column name has neither and
    // yields nullopt.
    const std::size_t point = qualifiedName.find_first_of(".:");
    const Table* table = point == TextView::npos ? nullptr : findTable(qualifiedName.substr(0, point));
    const Column* column = table == nullptr ? nullptr : table->column(qualifiedName.substr(point + 1));
    if (column == nullptr) return std::nullopt;
    return ColumnOf{*table, *column};
}

void* Buffers::bufferOf(const Table& table) {
    static const std::vector<std::size_t> offsets{
#define TABLE(name) offsetof(Buffers, name),
#include "dictionary/expand_tables.inc"
    };
    // The position in `tables()` picks the offset, so `table` must be an element of that list and
    // not a copy.
    return reinterpret_cast<std::byte*>(this) + offsets[static_cast<std::size_t>(&table - tables().data())];
}

} // namespace plov::KAVEL
