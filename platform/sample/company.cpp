// The company itself: its name, its logo and its settings.
#include "sample/subjects.h"

#include <cstdlib>

namespace plov::sample {
namespace {

/// Three canes on a green disc.
int logoColour(int x, int y) {
    // Colours are 0xRRGGBB. The origin is the middle of the picture and y grows upwards.
    constexpr int white = 0xFFFFFF, green = 0x1E6B45, gold = 0xF2C14E;
    if (x * x + y * y > 46 * 46) return white;
    // Each cane is 9 pixels wide; the middle one reaches y = 31 and the outer ones y = 13. The
    // remainder leaves two green rows in every 14 as joints, as at y = 0 and 1. Since y stays
    // above -28, the remainder is never negative.
    for (const int cane : {-18, 0, 18})
        if (std::abs(x - cane) <= 4 && y > -28 && y < 32 - std::abs(cane) && (y + 28) % 14 > 1) return gold;
    return green;
}

/// A 24-bit BMP file. Its side is a multiple of 4, so its rows need no padding.
std::string logo() {
    // The headers take 14 + 40 bytes, and the pixels 96 × 96 × 3 = 27648.
    constexpr int side = 96, headers = 54, pixelBytes = side * side * 3, dotsPerMetre = 3780;
    // Two 16-bit header fields written as one 32-bit value, the planes in the low half.
    constexpr int onePlaneOf24Bits = 1 | 24 << 16;
    std::string bytes = "BM";
    // Thirteen fields of 4 bytes after the two of "BM" make up the 54 bytes of headers.
    for (const int field : {headers + pixelBytes, 0, headers, 40, side, side, onePlaneOf24Bits, 0, pixelBytes,
                            dotsPerMetre, dotsPerMetre, 0, 0})
        appendLittleEndian(bytes, field, 4);
    // A positive height means that the bottom row comes first, hence the rising y. Writing a
    // colour's low byte first gives the blue, green, red order of BMP.
    for (int y = -side / 2; y < side / 2; ++y)
        for (int x = -side / 2; x < side / 2; ++x) appendLittleEndian(bytes, logoColour(x, y), 3);
    return bytes;
}

KAVEL::VSV variable(const Text& name, const Text& value, const Text& description) {
    return {.IDVARIABLE = name, .DATO = value, .DESCRIPCION = description, .TP_VARIABLE = "Alfanumerica"};
}

// A variable that is "N" both in its value and in DATO_DF.
KAVEL::VSV turnoverSwitch(const Text& name, const Text& description) {
    KAVEL::VSV VSV = variable(name, "N", description);
    VSV.DATO_DF = "N";
    VSV.PROCESO = "Plov:RptRotEMP";
    return VSV;
}

} // namespace

// Writes the logo file, then stores its absolute path, which holds whatever the working directory
// is. CIA must already have its row, because an UPDATE adds none.
void addCompany(Database& database, const Path& folder) {
    const Path logoFile = std::filesystem::absolute(folder / "logo.bmp");
    writeFile(logoFile, logo());
    // Doubled apostrophes keep a folder name that contains one from ending the SQL literal.
    database.execute("UPDATE CIA SET EMPRESA = 'Manufacturas del Cañaveral S.A.', NIT = '890123456-1', LOGO = '" +
                     replaceAll(logoFile.string(), "'", "''") + "'");

    // "HORD" is the grouping of ordinary hours that addGroupings creates; the two must keep the
    // same code.
    KAVEL::insert<KAVEL::VSV>(database,
                              {
                                  variable("Plov:AgrupHrsPlan", "HORD", "Agrupación de las horas laboradas"),
                                  variable("HSL:TIPO_INTEGRAL", "N", "Tipo de Salario Integral"),
                                  variable("DEE:EcondOCUPA", "OCUPACION", "Lista de condiciones de ocupación"),
                                  variable("Plov:CtrTitulo1", "Listado de control", "Titulo 1 reporte control"),
                                  variable("Plov:CtrTitulo2", "Entrega de dotación", "Titulo 2 reporte control"),
                                  variable("Plov:CtrRep_legal", "Inés Saldaña Quiroga", "Representante legal"),
                                  variable("Plov:CtrCiu_RLegal", "Medellín", "Ciudad del representante legal"),
                              });
    KAVEL::insert<KAVEL::VSV>(
        database, {turnoverSwitch("Plov:RptRotEmpRet", "Filtra Retirados para Informe de Rotacion"),
                   turnoverSwitch("Plov:RptRotEmpFch", "Tipo de Fecha para Filtrar N-Ingreso S-Antiguedad")});
    KAVEL::insert<KAVEL::VSY>(database, {{.REL_ESPECIAL = "02"}});
    KAVEL::insert<KAVEL::VLD>(database, {{.INCLUYE_EXTREMOS = "S"}});
}

} // namespace plov::sample
