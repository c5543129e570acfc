/*
 * Checks the employee cards: who gets one, how they fill a sheet, and how the library that draws
 * them is found and loaded. The layout tests go through the menu window with the steps of
 * Catalogue, while the library tests call the card window directly, after printWith has prepared a
 * folder of formats.
 */
#include "catalogue/four_employees.h"
#include "catalogue/procedures.h"
#include "runtime/libraries.h"

namespace plov {
namespace {

using namespace testing;

class Cards : public Catalogue {
protected:
    /// Prints with a format of the work folder's "formats", which holds a copy of the real one and a broken one.
    Outcome printWith(const Text& format) {
        std::filesystem::create_directories(path("formats"));
        // The copy outside "formats" is a working library, so "../Carnt" would load if the name
        // were simply joined to the folder.
        for (const char* copy : {"formats/Otro.so", "Carnt.so"})
            writeFile(path(copy), readFile(moduleFolder() / "Carnt.so"));
        writeFile(path("formats/Roto.so"), "no library");
        sql("INSERT INTO PLT (PLANTILLA) VALUES ('" + format + "')");
        const auto open = [](Context& run) {
            run.GLO.PATHDLL = "formats\\";
            PLOV::WINRPTCARNET(run);
        };
        return tryWithContext(open, "set LOC:FORMATO " + format + "\npress Impresion\nclose");
    }
};
PLOV_ON_EACH_DATABASE(Cards);

TEST_P(Cards, FollowTheSelectionAndTheRestriction) {
    const Text printing = "press Impresion\n" + steps::toTextFile + "close\nclose\nclose";
    // The later GLO:E_H 3 replaces the 4 from asking. Employee 3 is in that range but has left, so
    // only two cards appear, side by side in order of surname.
    play(asking("Carnets", "set GLO:COD_APE Apellido\nset GLO:E_H 3") + printing);
    EXPECT_THAT(lines(), ElementsAre("Mi Empresa | Mi Empresa", "Díaz Ana | Peña Luz", "Código: 2 | Código: 1",
                                     "Documento: 200 | Documento: 100", "Operaria"));

    restrictTo("3");
    play("open GRAV:MEN03011\nset GLO:INFORMACION Carnets\nset GLO:RETIRADOS 1\npress Informe\n" + printing);
    EXPECT_THAT(file(), ElementsAre("Mi Empresa,Ríos Eva,3,300,,"));
}

TEST_P(Cards, FillSheetsOfEight) {
    // Codes compare as text, so 20 to 25 fall between 2 and 4. With 1, 2 and 4 that makes nine
    // cards, one more than a sheet holds.
    for (int each = 0; each < 6; ++each) sql(concat("INSERT INTO EMP (EMPLEADO) VALUES ('2", each, "')"));
    play(asking("Carnets") + "press Impresion\n" + steps::toTextFile + "close\nclose\nclose");
    EXPECT_THAT(pages(), ElementsAre(Contains("Código: 24 | Código: 25"), Contains("Código: 4")));
}

TEST_P(Cards, AFormatOutsideItsFolderIsNeverLoaded) {
    // "./Otro" names a file that does exist in the folder, yet is refused like the others. The run
    // itself must succeed, with the refusal shown only as a message.
    for (const char* format : {"../Carnt", "..\\Carnt", "./Otro", "Falta"}) {
        EXPECT_TRUE(printWith(format)) << format;
        EXPECT_THAT(messages(), ElementsAre(StartsWith("Formato de Carnets NO encontrado "))) << format;
    }
}

TEST_P(Cards, ALibraryThatCannotServeIsReported) {
    EXPECT_THAT(printWith("Roto").failure, HasSubstr("No se pudo cargar la biblioteca"));
    // Otro is a copy of Carnt, so it loads, but the procedure is looked up by the format's own
    // name.
    EXPECT_THAT(printWith("Otro").failure, HasSubstr("no tiene el procedimiento OTRO_F"));
}

} // namespace
} // namespace plov
