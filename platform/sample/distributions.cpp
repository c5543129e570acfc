// The definitions and the system variables of the hours distribution.
#include "sample/subjects.h"

namespace plov::sample {
namespace {

using KAVEL::CRG;

// Stores the definition first, then its rows, each stamped with the definition's INFORME and a
// two-digit RENGLON. The numbers follow the order of the list, so the first row gets "01" and the
// tenth "10"; moving a row in the list renumbers the ones after it. The rows are taken by value
// because they are changed here.
void define(Database& database, const KAVEL::LGJ& definition, std::vector<CRG> rows) {
    KAVEL::insert<KAVEL::LGJ>(database, {definition});
    for (int number = 1; CRG & row : rows) {
        row.INFORME = definition.INFORME;
        row.RENGLON = padLeft(concat(number++), 2, '0');
    }
    KAVEL::insert(database, rows);
}

CRG column(const char* first, const char* second, const char* grouping, const char* kind = "Valor") {
    return {.TITULO1 = first, .TITULO2 = second, .AGRUPACION = grouping, .TIPO = kind};
}

void addPrintedDefinition(Database& database) {
    // The fourth row is written out in full because it carries a REGLA where the others carry an
    // AGRUPACION, which `column` cannot express.
    define(database, {.INFORME = "HORAS", .TITULO = "Horas y pagos", .TABLA = "MLQ"},
           {column("Horas", "Ordinarias", "HORD", "Horas"),
            column("Horas", "Extras", "EXTR", "Horas"),
            column("Meses", "Laborados", "HORD", "Promedio"),
            {.TITULO1 = "Numero de", .TITULO2 = "Empleados", .REGLA = "Sum(empleado)"},
            column("Salario", "Mensual", "%HSL"),
            column("Valor", "Extras", "EXTR"),
            column("Valor", "Recargos", "RECA"),
            column("Total", "Devengado", "DEVE"),
            column("Total", "Deducido", "DEDU"),
            column("Neto", "a Pagar", "NETO")});
}

void addExportDefinition(Database& database) {
    // Positions count from 1 and the fields lie end to end: 3 + 12 = 15, 15 + 30 = 45, and so on
    // up to the amount at 73, which ends the record at 87. Changing a width means shifting every
    // position after it.
    const auto field = [](int position, int width, const char* table, const char* name, const char* kind = "") {
        return CRG{.POSICION = position,
                   .LONGITUD = width,
                   .ARCHIVO = table,
                   .CAMPO = name,
                   .FORMATO = kind,
                   .ALINEACION = "Izquierda"};
    };
    define(database,
           {.INFORME = "BANCO",
            .TITULO = "Archivo plano de pagos",
            .TABLA = "MLQ",
            .TIPO_SALIDA = "Archivo",
            .ARCHIVO_SALIDA = "pagos.txt"},
           {{.POSICION = 1, .LONGITUD = 2, .CONSTANTE = "PN"},
            field(3, 12, "EMP", "DOCTO_IDENT"),
            field(15, 30, "EMP", "APELLIDO"),
            field(45, 20, "EMP", "CTA_BCO"),
            field(65, 8, "MLQ", "F_LIQ", "FechaAMD"),
            {.AGRUPACION = "NETO", .TIPO = "Valor", .POSICION = 73, .LONGITUD = 15, .FORMATO = "Real2d"}});
}

// The type follows from the fallback: "0" parses as a number and gives "Numerica", "N" does not
// and gives "Alfanumerica". A text variable must therefore not be given a fallback that reads as a
// number.
KAVEL::VSV variable(const char* name, const char* description, const char* fallback) {
    return {.IDVARIABLE = name,
            .DATO_DF = fallback,
            .DESCRIPCION = description,
            .TP_VARIABLE = Decimal::parse(fallback) ? "Numerica" : "Alfanumerica",
            .PROCESO = "Grav:WinDisHoras"};
}

} // namespace

void addDistributions(Database& database) {
    addPrintedDefinition(database);
    addExportDefinition(database);
    KAVEL::insert<KAVEL::VSV>(
        database, {variable("Grav:WindisHorasTime", "Tiempo de Proceso por Registro de Informes de Distribucion", "0"),
                   variable("Grav:RptCompNmDebug", "Ver informe Grav:RptCompNm", "0"),
                   variable("Grav:DebugRptResuNm", "Ver informe Grav:RptResuNm", "0"),
                   variable("JAT:IMPDOCTO", "Imprimir documento identidad reportes", "N")});
}

} // namespace plov::sample
