// The history file of 2024, and the templates and documents of the change notices that are made from it.
#include "sample/subjects.h"

#include <bit>

namespace plov::sample {
namespace {

using namespace KAVEL;

// The first character of a history record, saying what happened to the row.
constexpr char inserted = '1', changed = '2', deleted = '3', beforeChange = '9';

// Builds one line of the history: the operation padded to 10, the day's number, the time and the
// table's name between "#" marks, then the row's columns unseparated in table order. Numbers go in
// as little-endian binary, 8 bytes for a Real and 4 for the other non-character types.
template <Record R>
std::string historyRecord(char operation, Date day, const R& row) {
    constexpr std::size_t lineSize = 1500;
    // Ten hours in hundredths of a second: 10 × 3600 × 100.
    constexpr TextView tenInTheMorning = "3600000";
    std::string bytes =
        concat(fixedWidth(Text{operation}, 10), day.number(), tenInTheMorning, "#", R::table().name, "#");
    for (const Column& column : R::table().columns) {
        const Value value = column.get(&row);
        if (column.type == ColumnType::Characters)
            bytes += toWindows1252(fixedWidth(value.text(), static_cast<std::size_t>(column.width)));
        else if (column.type == ColumnType::Real)
            appendLittleEndian(bytes, std::bit_cast<std::int64_t>(value.number().toDouble()), 8);
        else
            appendLittleEndian(bytes, value.number().toInt(), 4);
    }
    // A fixed length lets a reader find the next record without looking for line breaks, which
    // binary columns can contain: the integer 10 is stored as 0A 00 00 00. Anything beyond 1500
    // bytes would be cut off here.
    bytes.resize(lineSize, ' ');
    return bytes + "\r\n";
}

// Strings the records together by source, not by date: hirings and transfers person by person, one
// deletion, then the absences. Those are read back from the database, so they must be in it before
// this runs.
std::string historyOf2024(Database& database, const Staff& staff) {
    std::string bytes;
    for (const Person& person : staff.detailed()) {
        if (person.EMP.F_INGRESO.year() == 2024) bytes += historyRecord(inserted, person.EMP.F_INGRESO, person.EMP);
        if (!person.transferred) continue;
        // The row holds the state after the transfer, so the earlier one is rebuilt on a copy. Its
        // record goes just before the changed one, with the same date.
        EMP before = person.EMP;
        assignCostCentre(before, person.formerCostCentre);
        bytes += historyRecord(beforeChange, person.transferred, before);
        bytes += historyRecord(changed, person.transferred, person.EMP);
    }
    // This employee is taken from no staff entry; the columns after the names keep their defaults.
    bytes += historyRecord(deleted, Date::of(2024, 6, 4), EMP{"X000001", "Muñoz Ríos", "Iván"});
    for (const auto rows = database.query("SELECT EMPLEADO, F_INI, HORAS FROM APE ORDER BY FILA"); rows->next();) {
        const APE absence{.EMPLEADO = Text{rows->text(0)}, .F_INI = rows->date(1), .HORAS = rows->number(2)};
        bytes += historyRecord(inserted, absence.F_INI, absence);
    }
    return bytes;
}

// The name ties the stored row to the merge field in the document, the description is the label
// printed before it, and the function is stored only in the database.
struct NoticeField {
    Text name, description, function;
};

// Registers a template with its fields and writes its RTF document. The row is taken by value
// because its type and folder are filled in here.
void addTemplate(Database& database, const Path& folder, PLT row, const std::vector<NoticeField>& fields) {
    row.TIPO = "Documento";
    row.DIRECTORIO = folder.string();
    insert<PLT>(database, {row});

    std::vector<PLX> rows;
    // Opens the RTF group that the last statement closes. The declared code page must agree with
    // the conversion made when writing the file.
    Text document = R"({\rtf1\ansi\ansicpg1252 {\b )" + row.DESCRIPCION + R"(}\par\par )";
    for (int position = 1; const auto& [name, description, function] : fields) {
        rows.push_back({.PLANTILLA = row.PLANTILLA,
                        .CNS = position++,
                        .CAMPO = name,
                        .DESCRIPCION = description,
                        .FUNCION = function});
        // The name appears twice: as the field to merge and as the text displayed until then.
        // Nothing is escaped, so names and descriptions must hold no brace or backslash.
        document +=
            concat(description, R"(: {\field{\*\fldinst MERGEFIELD )", name, R"(}{\fldrslt )", name, R"(}}\par )");
    }
    insert(database, rows);
    writeFile(folder / row.DOCUMENTO, toWindows1252(document + '}'));
}

} // namespace

void addChangeNotices(Database& database, const Staff& staff, const Path& folder) {
    // Appending "" ends the path with a separator, which is therefore part of the folder stored in
    // the templates and in the variable below.
    const Path home = std::filesystem::absolute(folder) / "";
    writeFile(home / "2024.HIS", historyOf2024(database, staff));
    insert<VSV>(database, {{.IDVARIABLE = "Zul:PathHis",
                            .DATO = home.string(),
                            .DESCRIPCION = "Carpeta de los archivos históricos",
                            .TP_VARIABLE = "Alfanumerica"}});

    // Both cost centre fields read EMP's CCOSTO with 1 as third argument; the fourth is 0 for the
    // former centre and 1 for the present one.
    addTemplate(
        database, home,
        {.PLANTILLA = "BOLETA", .PRIMARIO = "EMP", .DOCUMENTO = "boleta.rtf", .DESCRIPCION = "Boleta de cambio"},
        {{"EMPLEADO", "Código", "CAMPO(EMP,EMPLEADO,0,1,1,SALARIO,HSL,SlrMes)"},
         {"APELLIDO", "Apellidos", "CAMPO(EMP,APELLIDO,0,1)"},
         {"NOMBRE", "Nombres", "CAMPO(EMP,NOMBRE,0,1)"},
         {"INGRESO", "Fecha de ingreso", "CAMPO(EMP,F_INGRESO,0,1,0,,,,4)"},
         {"OFICIO", "Oficio", "CAMPO(EMP,OFICIO,0,1,1,DESC_OFICIO,OFI,DESCRIPCION)"},
         {"CCOSTO_ANTES", "Centro de costo anterior", "CAMPO(EMP,CCOSTO,1,0,1,DESC_ANTES,CCO,DESCRIPCION)"},
         {"CCOSTO", "Centro de costo", "CAMPO(EMP,CCOSTO,1,1,1,DESC_CCOSTO,CCO,DESCRIPCION)"}});
    addTemplate(
        database, home,
        {.PLANTILLA = "PERMISO", .PRIMARIO = "APE", .DOCUMENTO = "permiso.rtf", .DESCRIPCION = "Boleta de ausencia"},
        {{"EMPLEADO", "Código", "CAMPO(APE,EMPLEADO,0,1,1,APELLIDO,EMP,APELLIDO)"},
         {"INICIO", "Fecha inicial", "CAMPO(APE,F_INI,0,1,0,,,,4)"},
         {"DIAS", "Días", "CAMPO(APE,DIAS,0,1)"},
         {"REGRESO", "Fecha de terminación", "CAMPO(APE,F_TERMINACION,0,1,0,,,,4)"}});
}

} // namespace plov::sample
