// A workbook template for each source table, with the definition that fills it.
#include "runtime/markup.h"
#include "runtime/workbook.h"
#include "sample/subjects.h"
#include "workbook/zip_archive.h"

namespace plov::sample {
namespace {

// Rows 1 to 3 hold the title, the totals and the headings, so the data starts here. The SUM
// formulas and the LGJ row both take the number from this constant, which keeps them in step.
constexpr int firstLine = 4;

// One column, described for both sides: heading and width shape the workbook, and CRG becomes the
// database row that says what fills it.
struct TemplateColumn {
    Text heading;
    int width;
    KAVEL::CRG CRG;

    // In this file only amount() sets this CLASE. The answer decides both the number style of the
    // column and whether it gets a total.
    bool isAmount() const { return CRG.CLASE == "Agrupacion"; }
};

// The column is read from EMP whichever source table the definition is for.
TemplateColumn field(Text heading, int width, Text name) {
    return {std::move(heading), width, {.CLASE = "Campo", .ARCHIVO = "EMP", .CAMPO = std::move(name)}};
}

TemplateColumn function(Text heading, int width, Text call) {
    return {std::move(heading), width, {.REGLA = std::move(call), .CLASE = "Funcion"}};
}

TemplateColumn amount(Text heading, Text grouping, Text kind = "Valor") {
    return {
        std::move(heading), 19, {.AGRUPACION = std::move(grouping), .TIPO = std::move(kind), .CLASE = "Agrupacion"}};
}

// The columns are the same for all the definitions: 13 listed one by one and 17 amounts from the
// loop, 30 in all. Their order here is their order in the sheet.
std::vector<TemplateColumn> templateColumns() {
    std::vector<TemplateColumn> columns{field("Código", 10, "EMPLEADO"),
                                        field("Documento", 14, "DOCTO_IDENT"),
                                        field("Apellidos", 24, "APELLIDO"),
                                        field("Nombres", 20, "NOMBRE"),
                                        field("Ingreso", 12, "F_INGRESO"),
                                        function("Oficio", 30, "buscardsc(OFICIO, DESCRIPCION)"),
                                        function("Centro de costo", 30, "buscardsc(CCOSTO, DESCRIPCION)"),
                                        function("Del", 12, "fechaInicial"),
                                        function("Al", 12, "FechaFinal"),
                                        {"Moneda", 9, {.CLASE = "Default", .CONSTANTE = "COP"}},
                                        amount("Salario mensual", "%HSL"),
                                        amount("Horas ordinarias", "HORD", "Horas"),
                                        amount("Horas extras", "EXTR", "Horas")};
    // The first pair spells out its type so that the type of the whole list can be deduced from
    // it. These amounts take the default kind "Valor", so "EXTR" appears twice among the columns:
    // as hours above and as money here.
    for (const auto& [heading, grouping] : {std::pair{"Sueldo", "SUEL"},
                                            {"Extras", "EXTR"},
                                            {"Recargos", "RECA"},
                                            {"Transporte", "TRAN"},
                                            {"Auxilios", "AUXI"},
                                            {"Comisiones", "COMI"},
                                            {"Primas", "PRIM"},
                                            {"Liquidación", "LIQU"},
                                            {"Salud", "SALU"},
                                            {"Pensión", "PENS"},
                                            {"Retención", "RETE"},
                                            {"Préstamos", "PRES"},
                                            {"Embargos", "EMBA"},
                                            {"Otras deducciones", "OTRO"},
                                            {"Devengado", "DEVE"},
                                            {"Deducido", "DEDU"},
                                            {"Neto", "NETO"}})
        columns.push_back(amount(heading, grouping));
    // Numbering waits until the list is complete, so a column inserted above needs no renumbering.
    // The counter is raised in the first statement, and the next one relies on that: the first
    // column gets RENGLON "01" and is column 1, the last gets "30".
    for (int at = 0; TemplateColumn & column : columns) {
        column.CRG.RENGLON = padLeft(concat(++at), 2, '0');
        column.CRG.COLUMNA = CellPosition{at}.letters();
        // Only the database title is shortened; the sheet still shows the whole heading, such as
        // "Otras deducciones" with its 17 letters.
        column.CRG.TITULO1 = cut(column.heading, 15);
    }
    return columns;
}

// The constants below are built from this one when the program starts. Constants of one file are
// initialised from top to bottom, so it has to stay first.
const Text schemas = "http://schemas.openxmlformats.org/";
const Text inSpreadsheet = " xmlns='" + schemas + "spreadsheetml/2006/main'";
const Text linkKinds = schemas + "officeDocument/2006/relationships";

// The styles are, in order: plain, bold, amount, bold amount.
const Text styles = "<styleSheet" + inSpreadsheet + R"(><fonts><font><sz val='10'/><name val='Arial'/></font>
<font><b/><sz val='10'/><name val='Arial'/></font></fonts>
<fills><fill><patternFill patternType='none'/></fill><fill><patternFill patternType='gray125'/></fill></fills>
<borders><border/></borders><cellStyleXfs><xf/></cellStyleXfs>
<cellXfs><xf/><xf fontId='1'/><xf numFmtId='4'/><xf numFmtId='4' fontId='1'/></cellXfs>
<cellStyles><cellStyle name='Normal' xfId='0' builtinId='0'/></cellStyles></styleSheet>)";

// The text is written inside the cell, so the archive needs no table of shared strings. Style 1 is
// the bold one, counted from 0 in the `cellXfs` of `styles`. The text is escaped, the reference is
// not, so it must be a plain one such as "A1".
Text boldText(const Text& reference, const Text& text) {
    return "<c r='" + reference + "' s='1' t='inlineStr'><is><t>" + xmlEscaped(text) + "</t></is></c>";
}

/// The title, then the totals, then the headings.
Text sheet(const Text& title, const std::vector<TemplateColumn>& columns) {
    Text widths, totals, headings;
    // Widths, totals and headings belong in different places of the XML, so a single pass gathers
    // them in three strings. The counter starts at 1, as `min` and `max` count columns from 1.
    for (int at = 1; const TemplateColumn& column : columns) {
        const Text& letters = column.CRG.COLUMNA;
        // The style given to the column applies to cells that do not exist yet: 2 formats amounts
        // as numbers, 0 is plain.
        widths += concat("<col min='", at, "' max='", at, "' width='", column.width, "' customWidth='1' style='",
                         column.isAmount() ? 2 : 0, "'/>");
        // A total in row 2 sums its column from row 4 to the last row a sheet can have, so it
        // covers however many rows are filled in later and includes neither itself nor the
        // heading.
        if (column.isAmount())
            totals += concat("<c r='", letters, "2' s='3'><f>SUM(", letters, firstLine, ":", letters,
                             CellPosition::lastRow, ")</f></c>");
        headings += boldText(letters + '3', column.heading);
        ++at;
    }
    // "Totales" takes A2, so the first column must not be an amount, or two cells would claim that
    // place. The rows are written in ascending order, as the format requires.
    return "<worksheet" + inSpreadsheet + "><cols>" + widths + "</cols><sheetData><row r='1'>" + boldText("A1", title) +
           "</row><row r='2'>" + boldText("A2", "Totales") + totals + "</row><row r='3'>" + headings +
           "</row></sheetData></worksheet>";
}

// The kind serves both as the Id and as the end of the Type, so one list of links can hold each
// kind only once.
Text link(const Text& kind, const Text& target) {
    return "<Relationship Id='" + kind + "' Type='" + linkKinds + '/' + kind + "' Target='" + target + "'/>";
}

Text links(const Text& all) {
    return "<Relationships xmlns='" + schemas + "package/2006/relationships'>" + all + "</Relationships>";
}

// Builds the smallest set of parts that makes a workbook: the book, one sheet, the styles, and the
// links between them.
void writeTemplate(const Path& file, const Text& sheetXml) {
    ZipArchive archive{file, ZipArchive::Mode::New};
    Text types = "<Default Extension='rels' ContentType='application/vnd.openxmlformats-package.relationships+xml'/>";
    // Stores a part and notes its content type in the same step, so the two cannot drift apart.
    // The link files bypass it, because the Default entry for "rels" already covers them.
    const auto put = [&](const Text& entry, const Text& type, const Text& xml) {
        archive.put(entry, xml);
        types += "<Override PartName='/" + entry +
                 "' ContentType='application/vnd.openxmlformats-officedocument.spreadsheetml." + type + "+xml'/>";
    };
    // The `r:id` must equal the Id that link() gives the sheet further down, which is its kind,
    // "worksheet".
    put("xl/workbook.xml", "sheet.main",
        "<workbook" + inSpreadsheet + " xmlns:r='" + linkKinds +
            "'><sheets><sheet name='Nómina' sheetId='1' r:id='worksheet'/></sheets></workbook>");
    put("xl/worksheets/sheet1.xml", "worksheet", sheetXml);
    put("xl/styles.xml", "styles", styles);
    archive.put("_rels/.rels", links(link("officeDocument", "xl/workbook.xml")));
    // These targets are relative to the folder xl, where the workbook part lies.
    archive.put("xl/_rels/workbook.xml.rels",
                links(link("worksheet", "worksheets/sheet1.xml") + link("styles", "styles.xml")));
    // Written last, because `types` is complete only after every put() has run.
    archive.put("[Content_Types].xml",
                "<Types xmlns='" + schemas + "package/2006/content-types'>" + types + "</Types>");
    archive.commit();
}

// The template and the CRG rows come from one list of columns, so the letters stored in the
// database match the places in the sheet.
void addDefinition(Database& database, const Path& file, const Text& code, const Text& table, const Text& title) {
    const std::vector<TemplateColumn> columns = templateColumns();
    writeTemplate(file, sheet(title, columns));
    // The path is made absolute so that the stored definition does not depend on the folder the
    // program was started in.
    KAVEL::insert<KAVEL::LGJ>(
        database, {{code, title, table, concat(firstLine), "Excel", std::filesystem::absolute(file).string()}});
    std::vector<KAVEL::CRG> rows;
    // emplace_back returns the new copy, and INFORME is set on that copy. It ties the row to the
    // LGJ row inserted above.
    for (const TemplateColumn& column : columns) rows.emplace_back(column.CRG).INFORME = code;
    KAVEL::insert(database, rows);
}

} // namespace

// The AGC row describes "%HSL", the grouping that the column "Salario mensual" asks for. The
// definitions differ only in file, code, source table and title.
void addWorkbooks(Database& database, const Path& folder) {
    KAVEL::insert<KAVEL::AGC>(database, {{"%HSL", "Salario mensual"}});
    addDefinition(database, folder / "empleados.xlsx", "LIBROEMP", "EMP", "Libro de nómina por empleado");
    addDefinition(database, folder / "liquidacion.xlsx", "LIBROMLQ", "MLQ", "Libro del movimiento liquidado");
    addDefinition(database, folder / "tiempos.xlsx", "LIBROPTLQ", "PTLQ", "Libro de tiempos");
    addDefinition(database, folder / "novedades.xlsx", "LIBRONVN", "NVN", "Libro de novedades");
    addDefinition(database, folder / "acumulados.xlsx", "LIBROACU", "ACU", "Libro de acumulados");
}

} // namespace plov::sample
