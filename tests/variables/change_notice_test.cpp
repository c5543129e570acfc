/*
 * Checks the window that turns a history of record changes into a merge file for letters. A test
 * defines the columns with `fields`, writes binary records to m.his with `history`, then plays the
 * script from `generation` and compares carta.TXT, the messages or the process log. The record
 * images must agree with the layouts that SetUp puts in VRH. Window fields keep their values
 * between the plays of one test, so a later play may depend on an earlier one.
 */
#include "runtime/files.h"
#include "runtime/value.h"
#include "support/scenario.h"

namespace plov {
namespace {

using namespace testing;
using namespace std::literals;

/// On a day of March 2024, `time` hundredths after midnight.
std::string record(char operation, int day, const std::string& image, const char* table = "EMP", int time = 0) {
    // The operation is 1 for a new row, 2 for the row after a change, 3 for a deleted row and 9
    // for the row before a change. Nine blanks, the day number, seven digits of time and the table
    // between # signs follow, then the image. For EMP the closing # is at offset 26. Padding to
    // 1500 and CR LF make 1502 bytes.
    std::string bytes =
        operation +
        concat("         ", Date::of(2024, 3, day).number(), padLeft(concat(time), 7, '0'), "#", table, "#") + image;
    bytes.resize(1500, ' ');
    return bytes + "\r\n";
}

// Widths 16, 70 and 2 match the EMP rows of VRH. Converting after the padding keeps one byte for
// each character, so an accent does not shift the later fields.
std::string employee(TextView code, TextView name, TextView job = "") {
    return toWindows1252(fixedWidth(code, 16) + fixedWidth(name, 70) + fixedWidth(job, 2));
}

class ChangeNotice : public Scenario {
protected:
    void SetUp() override {
        // The EMP layout is inserted out of order, so that CNS and not the order of insertion must
        // place the fields. Template A comes before B but has another TIPO; the tests expect B's
        // document, carta.
        sql(R"(
            DELETE FROM VRH;
            INSERT INTO VRH (ARCHIVO, CNS, CAMPO, TIPO, PICTURE) VALUES
                ('EMP', 3, 'Oficio', 'STRING(2)', ''), ('EMP', 1, 'Empleado', 'STRING(16)', ''),
                ('EMP', 2, 'Nombre', 'STRING(70)', ''),
                ('APE', 1, 'EMPLEADO', 'STRING(16)', ''), ('APE', 2, 'F_INI', 'LONG', '@d6'),
                ('APE', 3, 'HORAS', 'DECIMAL(3,1)', '');
            INSERT INTO PLT (PLANTILLA, TIPO, PRIMARIO, DOCUMENTO) VALUES
                ('A', 'Otro', 'EMP', 'otro'), ('B', 'documento', 'EMP', 'carta');
            INSERT INTO OFI (OFICIO, DESCRIPCION) VALUES ('01', 'Operario'), ('02', 'Jefe "A"');
            INSERT INTO TNM (TIPO_NOM, DIAS_P, HRS_DIA, HRS_MES) VALUES ('01', 15, 7.5, 226);
            INSERT INTO JOR (JORNADA, FACTOR) VALUES ('M', 0.5))");
    }

    /// Pairs of a caption and a function text.
    void fields(std::initializer_list<std::pair<Text, Text>> all) {
        // The order of the pairs becomes CNS, the column order. The texts go between single quotes
        // as they stand, so they must contain none.
        for (int position = 1; const auto& [name, function] : all)
            sql(concat("INSERT INTO PLX (PLANTILLA, CNS, CAMPO, FUNCION) VALUES ('B', ", position++, ", '", name,
                       "', '", function, "')"));
    }

    void history(const std::string& bytes) { writeFile(path("m.his"), bytes); }

    /// From 10 to 20 March.
    static Text generation(const Text& options) {
        // The options come after the defaults, so that they can replace them.
        return "open GRAV:WINBOLCAM\nset GLO:F_D 10.03.2024\nset GLO:F_H 20.03.2024\nset GLO:ARH_EXP m.his\n" +
               options + "\npress Generación\nclose";
    }

    Lines generated(const Text& options = {}) {
        // Leaves out the two date columns, which the tests that call `generation` directly still
        // get.
        play(generation("set GLO:INC_FEC 0\n" + options));
        return fileLines("carta.TXT");
    }

    const Text finished = "El Proceso de Generación ya termino";
    const Text hires = "set GLO:TIP_BOLETA 1-Ingreso\n";
};
PLOV_ON_EACH_DATABASE(ChangeNotice);

TEST_P(ChangeNotice, TheMergeFileIsQuotedAndHasTheSameColumnsInEveryLine) {
    fields({{"", "f(EMP,EMPLEADO,0,1)"},
            {"Nombre, \"pila\"", "f(emp,nombre,0,1)"},
            {"OFICIO", "f(EMP,OFICIO,0,1,01,Descripción,ofi,descripcion)"},
            {"OTRA", "f(APE,HORAS,0,1,1,Vacía,OFI,DESCRIPCION)"},
            {"ROTA", "f(EMP,NOMBRE"},
            {"COJA", "f(EMP,OFICIO,0,1,1,,OFI,DESCRIPCION)"}});
    history(record('2', 15, employee("1", "Iñigo\n\"Ñ\", hijo", "02")));
    play(generation("set GLO:FOR_FECH 3-aaaa/mm/dd"));
    // Compares raw bytes, to check the encoding and line ends too. A lookup adds a second column,
    // and a faulty function keeps its column, so heading and line both have eleven. The literal
    // breaks after \xED because the next letter, a, is a hexadecimal digit and would join the
    // escape.
    EXPECT_EQ(readFile(path("carta.TXT")),
              R"(,"Nombre, ""pila""",OFICIO,Descripci)"
              "\xF3n,OTRA,Vac\xED"
              "a,ROTA,COJA,Fecha Desde,Fecha Hasta,Tipo de Boleta\r\n"
              "\"1\",\"I\xF1igo \"\"\xD1"
              R"("", hijo","02","Jefe ""A""","","","","02","2024/03/10","2024/03/20","Cambio")"
              "\r\n");
    EXPECT_THAT(messages(), ElementsAre("Falta llenar parametros para obtener la descripción de: COJA", finished));
}

TEST_P(ChangeNotice, LinesAreNeverCut) {
    for (int position = 1; position <= 30; ++position)
        sql(concat("INSERT INTO PLX (PLANTILLA, CNS, FUNCION) VALUES ('B', ", position, ", 'f(EMP,NOMBRE,0,1)')"));
    history(record('2', 15, employee("1", Text(70, 'n'))));
    // The 70 letters come out as 60. Two quotes and a comma make 63 a column, and "Cambio" in
    // quotes adds 8: 30 x 63 + 8 = 1,898.
    EXPECT_EQ(generated().back().size(), 30 * (60 + 3) + 8);
}

TEST_P(ChangeNotice, EachEmployeeHasOnlyTheirOwnOldValues) {
    // The third argument 1 asks for a value only if it changed; the fourth picks the old value
    // with 0 and the new with 1. So a12, from job 05 to 06 under the same name, gives "05", "06"
    // and an empty N.
    fields({{"E", "f(EMP,EMPLEADO,0,1)"},
            {"ANTES", "f(EMP,OFICIO,1,0)"},
            {"AHORA", "f(EMP,OFICIO,1,1)"},
            {"N", "f(EMP,NOMBRE,1,1)"}});
    // The old image of 1 March precedes the range but still supplies a1's "01". A1 is another
    // employee and must not borrow it. Days 9 and 21 fall just outside the range, EMPV is another
    // table, and a blank code gives no line.
    history(record('2', 20, employee("a1", "Luz", "03"), "emp", 5) + record('9', 20, employee("a1", "LUZ", "03")) +
            record('9', 1, employee("a1", "Luz", "01")) + record('2', 10, employee("a1", "Luz", "02")) +
            record('2', 11, employee("A1", "Ana", "04")) + record('9', 12, employee("a12", "Eva", "05")) +
            record('2', 12, employee("a12", "Eva", "06")) + record('2', 21, employee("a12", "Tarde", "07")) +
            record('2', 9, employee("b", "Pronto")) + record('2', 15, employee("c", "Ajeno"), "EMPV") +
            record('1', 15, employee("d", "Nuevo")) + record('3', 15, employee("e", "Borrado")) +
            record('2', 15, employee("", "Nadie")));
    EXPECT_THAT(generated(), ElementsAre("E,ANTES,AHORA,N,Tipo de Boleta", R"("a1","01","02","","Cambio")",
                                         R"("A1","","04","Ana","Cambio")", R"("a12","05","06","","Cambio")"));

    generated(hires);
    // DELETE 0 adds to the file of the play before, without a second heading.
    EXPECT_THAT(generated("set GLO:DELETE 0\nset GLO:TIP_BOLETA 3-Borrado"),
                ElementsAre(_, R"("d","","","Nuevo","Ingreso")", R"("e","","","Borrado","Borrado")"));
}

TEST_P(ChangeNotice, BadRecordsAreSkippedAndLogged) {
    fields({{"E", "f(EMP,EMPLEADO,0,1)"}});
    const std::string bad = record('2', 15, employee("2", ""));
    // Offset 26 breaks the closing # and offset 12 a digit of the day number. Both records keep
    // their full length, so the good third one is still found. The fourth lacks its last byte, the
    // line feed.
    history(std::string{bad}.replace(26, 1, "x") + std::string{bad}.replace(12, 1, "x") +
            record('2', 15, employee("1", "")) + bad.substr(0, 1501));
    EXPECT_THAT(generated(), ElementsAre(_, R"("1","Cambio")"));
    EXPECT_THAT(processLog(),
                ElementsAre(_, _, ContainsRegex("registro 1 .*mal formado"), ContainsRegex("registro 2 .*mal formado"),
                            ContainsRegex("registro 4 .*incompleto")));
}

TEST_P(ChangeNotice, DescriptionsAreRenderedByTypeAndSalariesFollowThePayrollType) {
    sql(R"(INSERT INTO EMP (EMPLEADO, CNSHSL, F_INGRESO) VALUES ('1', 7, '2020-02-29');
           INSERT INTO HSL (EMPLEADO, CNSHSL, SALARIO, TIPO_NOM) VALUES ('1', 7, 900090, '01'))");
    // X is not in the layout, so its own column is empty while the salary beside it is still found
    // through the employee. The day rate is 8,000.80 x 7.5 = 60,006.00; the month is expected
    // without its 80 cents. Employee 2 has no EMP row and keeps only what the record itself holds.
    fields({{"A", "f(EMP,EMPLEADO,0,1,1,H,HSL,SlrHor)"},
            {"B", "f(EMP,X,0,1,1,D,HSL,slrdia)"},
            {"C", "f(EMP,X,0,1,1,M,HSL,SlrMes)"},
            {"D", "f(EMP,X,0,1,1,S,HSL,Salario)"},
            {"E", "f(EMP,OFICIO,0,1,1,J,TNM,HRS_DIA)"},
            {"F", "f(EMP,EMPLEADO,0,1,1,I,EMP,F_INGRESO,4)"}});
    history(record('1', 15, employee("1", "", "01")) + record('1', 15, employee("2", "", "09")));
    // 900,090 / (15 x 7.5) = 8,000.80 an hour; 226 hours are 1,808,180.80.
    EXPECT_THAT(generated(hires),
                ElementsAre(_,
                            R"("1","        8000.80","","       60006.00","","     1808180.00","","900090","01","7.5",)"
                            R"("1","2020-02-29","Ingreso")",
                            R"("2","","","","","","","","09","","2","","Ingreso")"));
}

TEST_P(ChangeNotice, AnAbsenceKeepsItsFractionsWhetherOrNotItsInputsChanged) {
    sql(R"(UPDATE PLT SET PRIMARIO = 'APE';
           INSERT INTO EMP (EMPLEADO, TIPO_NOM, JORNADA) VALUES ('CODIGO-MUY-LARGO', '01', 'M'))");
    fields({{"I", "f(APE,F_INI,0,1,0,,,,1)"}, {"D", "f(APE,dias,1,1)"}, {"T", "f(APE,F_Terminacion,1,1)"}});
    // From day 4, 1 January 1801, for 22.5 hours: 22.5 / 7.5 x 0.5 = 1.5 days.
    const std::string absence = "\x04\0\0\0\x02\x25"s;
    // After the 16 bytes of the code come 04 00 00 00, day 4 with the low byte first, and 02 25, a
    // zero sign and the digits 225 with one decimal: 22.5 hours. The equal images of 9 and 2 mean
    // that nothing changed, yet the days are expected. The unknown employee gets 0 days and ends
    // on the first day.
    history(record('9', 15, "CODIGO-MUY-LARGO" + absence, "APE") +
            record('2', 15, "CODIGO-MUY-LARGO" + absence, "APE") +
            record('2', 15, "DESCONOCIDO     " + absence, "APE"));
    EXPECT_THAT(generated(),
                ElementsAre(_, R"("18010101","1.5","1801.01.02","Cambio")", R"("18010101","0","1801.01.01","Cambio")"));
}

TEST_P(ChangeNotice, ARestrictedUserGetsNothingOfHiddenOrDeletedEmployees) {
    sql(R"(INSERT INTO EMP (EMPLEADO, APELLIDO, AREA) VALUES ('1', 'Peña', 'A'), ('2', 'Díaz', 'B');
           INSERT INTO FSV (USUARIO, TABLA, FILTRO) VALUES ('ANA', 'EMP', 'EMP.AREA = ''A'''))");
    fields({{"JEFE", "f(EMP,OFICIO,0,1,1,A,EMP,APELLIDO)"}});
    // The job holds an employee's code here, so the lookup goes to EMP itself. Employee 1 may be
    // seen, but the surname of 2 may not; 3 has no row.
    history(record('2', 15, employee("1", "", "2")) + record('2', 15, employee("2", "", "1")) +
            record('2', 15, employee("3", "", "1")));
    EXPECT_THAT(generated(), ElementsAre(_, R"("2","","Cambio")"));
}

TEST_P(ChangeNotice, AFailureIsNeverCalledFinished) {
    play(generation("set GLO:ARH_EXP \"\""));
    EXPECT_THAT(messageBoxes(),
                ElementsAre(MessageBox{"Debe Indicar Campos de Pantalla", "Revise", Icon::Exclamation}));
    EXPECT_FALSE(tryPlay(generation("")));
    EXPECT_THAT(messageBoxes(), ElementsAre(MessageBox{"Archivo no encontrado m.his", "", Icon::Stop}));

    history(record('2', 15, employee("1", "")));
    sql("UPDATE PLT SET DIRECTORIO = 'falta\\'");
    // Replacing the file and adding to it must both fail, with no word of having finished.
    for (const char* options : {"set GLO:DELETE 1", "set GLO:DELETE 0"}) {
        EXPECT_FALSE(tryPlay(generation(options)));
        EXPECT_THAT(messages(), ElementsAre(ContainsRegex("falta/carta.TXT: .*no existe"))) << options;
    }
}

TEST_P(ChangeNotice, ABadActionLeavesItsColumnEmptyAndIsToldOnce) {
    fields({{"E", "f(EMP,EMPLEADO,0,2)"}});
    history(record('2', 15, employee("1", "")) + record('2', 15, employee("2", "")));
    EXPECT_FALSE(tryPlay(generation("")));
    // Two records share the bad action 2, but the message comes once and the run still ends.
    EXPECT_THAT(messages(), ElementsAre("El Parámetro de Acción debe ser 1 o 0", finished));
    EXPECT_EQ(fileLines("carta.TXT").back(), R"("","20240310","20240320","Cambio")");
}

TEST_P(ChangeNotice, TheEditorGetsTheDocumentWholeAndACancelledDialogChangesNothing) {
    sql(R"(UPDATE PLT SET DOCUMENTO = 'una carta & $(otra)';
           INSERT INTO VSV (IDVARIABLE, DATO) VALUES ('Rufal:ExtDocto', '.csv'))");
    history("");
    const Text script = generation("set GLO:EXTRWORD 1\npress ?LookupFile\npress Cancelar");
    // The name holds blanks, & and $( ), which a shell would take apart. Cancelling the dialog
    // must leave m.his as the history file.
    EXPECT_FALSE(tryPlay(script));
    const MessageBox done{finished, "Generación del Archivo Plano", Icon::Halt};
    EXPECT_THAT(messageBoxes(),
                ElementsAre(done, MessageBox{"Error de Ejecución del Editor : 2 File not found", "", Icon::Stop}));

    writeFile(path("una carta & $(otra)"), "");
    play(script);
    EXPECT_THAT(transcript(), IsSupersetOf({"wrote " + path("una carta & $(otra).csv").string(),
                                            "opened " + path("una carta & $(otra)").string()}));

    // With no template of its kind left, the window keeps the code that it had.
    sql("DELETE FROM PLT WHERE TIPO <> 'Otro'");
    EXPECT_FALSE(tryPlay(script));
    EXPECT_THAT(messageBoxes(), ElementsAre(done, MessageBox{"Politica no encontrada", "", Icon::Stop}));
}

TEST_P(ChangeNotice, TheDialogOffersHistoryFilesAndAllOthers) {
    fields({{"E", "f(EMP,EMPLEADO,0,1)"}});
    writeFile(path("m.txt"), record('2', 15, employee("7", "")));
    // m.his does not exist here, so the line for 7 can only come from the file picked in the
    // dialog.
    play(generation("set GLO:INC_FEC 0\npress ?LookupFile\nset ARCHIVO m.txt\npress Aceptar"));
    EXPECT_THAT(fileLines("carta.TXT"), ElementsAre(_, R"("7","Cambio")"));
}

} // namespace
} // namespace plov
