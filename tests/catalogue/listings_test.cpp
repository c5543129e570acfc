#include "catalogue/four_employees.h"
#include "runtime/page.h"
#include "support/names_out_of_byte_order.h"

namespace plov {
namespace {

using namespace testing;

class Listings : public Catalogue {};
PLOV_ON_EACH_DATABASE(Listings);

TEST_P(Listings, ActiveEmployeesAreCountedByBreakInTheChosenOrder) {
    print("Resumidos", byDepartment + "set GLO:COD_APE Apellido");
    EXPECT_THAT(bodyLines(), ElementsAre("Departamento : A Ventas", "2 | Díaz Ana | XX", "Ventas Total Empleados : 1",
                                         "Departamento : B Planta", "4 | Cano Leo", "1 | Peña Luz | OP | 01.02.2020",
                                         "Planta Total Empleados : 2", "Total General 3"));
    EXPECT_EQ(file().back(), "B,Planta,1,Peña Luz,OP,,01.02.2020,,,,,");

    print("Resumidos", byDepartment + "set GLO:E_D 2\nset GLO:RETIRADOS 1\nset GLO:SALTO 1");
    ASSERT_THAT(pages(), SizeIs(2));
    EXPECT_THAT(pages()[0], IsSupersetOf({"3 | Ríos Eva | R", "Total General 2"}));
    EXPECT_THAT(pages()[1], IsSupersetOf({"4 | Cano Leo", "Total General 3"}));
}

// Another program writing the same tables may store a blank state as blanks; ours stores it trimmed.
TEST_P(Listings, AStateOfBlanksAloneIsThatOfAnActiveEmployee) {
    sql("UPDATE EMP SET ESTADO = ' ' WHERE EMPLEADO = '1'; UPDATE EMP SET ESTADO = '   ' WHERE EMPLEADO = '4'");
    print("Resumidos", byDepartment);
    EXPECT_THAT(bodyLines(), ElementsAre("Departamento : A Ventas", "2 | Díaz Ana | XX", "Ventas Total Empleados : 1",
                                         "Departamento : B Planta", "1 | Peña Luz | OP | 01.02.2020", "4 | Cano Leo",
                                         "Planta Total Empleados : 2", "Total General 3"));
}

TEST_P(Listings, BySurnamePeopleAreInSpanishAlphabeticalOrder) {
    sql("INSERT INTO EMP (EMPLEADO, APELLIDO, NOMBRE) VALUES " + rowsOf(peopleOutOfByteOrder) +
        "; UPDATE EMP SET DPTO = 'A' WHERE DPTO = ''");
    // Of the four employees there before, 1 is in department B and the codes of the others lie after 17.
    print("Resumidos", "set GLO:CLASIFICA Depto\nset GLO:DESDE A\nset GLO:HASTA A\nset GLO:E_D 01\nset GLO:E_H 17\n"
                       "set GLO:COD_APE Apellido");
    Lines codes;
    for (const Text& line : bodyLines())
        if (line.find(" | ") != Text::npos) codes.push_back(line.substr(0, line.find(" | ")));
    EXPECT_EQ(codes, codesInNameOrder);
}

TEST_P(Listings, FilesAndExportsCarryWholeValuesInTheirPlaces) {
    sql(R"(UPDATE EMP SET FORMAPAGO = 'CHEQUE', BANCO = '0007', SUCURSAL = 'NORTE', CTA_BCO = '12345678901234567890',
               TIPO_CTA = 'A', PROP_CTA = 'S', BANCO_G = '02', SUCURSAL_G = '03', CTA_BCO_G = '77', CCOSTO = 'C1', AREA = 'AR',
               UBICACION = 'U', GRUPO = 'G', SUBGRUPO = 'SG', DIVISION = 'D', F_NACE = '1990-05-04', SEXO = 'F',
               DIRECCION = 'Calle 1', TELEFONO = '555', CIUDAD = '05001', BARRIO = 'Prado', CLASE_DOCTO = 'C',
               EXPEDIDO_EN = '11001', EST_CIVIL = 'SO', NRO_HIJOS = 2, P_CARGO = 3;
           INSERT INTO CCO (CCOSTO, DESCRIPCION) VALUES ('C1', 'Taller');
           INSERT INTO DTR (INDICE, IND_CIA) VALUES ('Division', 1);
           INSERT INTO DTX (COMPANIA, INDICE, CODIGO, DESCRIPCION) VALUES
               ('00', 'Division', 'D', 'Ajena'), ('01', 'Division', 'D', 'Norte'))");
    const struct {
        Text kind, line, row;
    } cases[]{
        {"Pago", "B,1,Peña Luz,CHEQUE,0007,NORTE,12345678901234567890,A,S,02,03,77,",
         "1|Peña Luz|CHEQUE|0007|NORTE|12345678901234567890|A|S|02|03|77"},
        {"Empresa", "B,1,Peña Luz,OP,01.02.2020,B,C1,AR,U,G,SG,",
         "Departamento :|B|Planta|1|Peña Luz|OP|2020-02-01|B|C1|AR|U|G|SG"},
        {"EmpresaEsp", "B,1,Peña Luz,OP,Operaria,D,Norte,01.02.2020,B,C1,Taller,",
         "Departamento :|B|Planta|1|Peña Luz|2020-02-01|B|AR|U|G|SG|Norte|Taller|Operaria|C1|OP|D"},
        {"Generales",
         "B,Planta,1,Peña Luz,OP,,01.02.2020,,04.05.1990,F,,Calle 1,555,05001,Prado,100,C,11001,SO,000000000000002,"
         "000000000000003,",
         "B|Planta|1|Peña Luz||2020-02-01||1990-05-04|1990-05-04|F||Calle 1|555|05001|100"},
    };
    for (const auto& [kind, line, row] : cases) {
        print(kind, byDepartment + "set GLO:E_H 1");
        EXPECT_EQ(file().back(), line);
        EXPECT_EQ(join(exported().rows.back(), "|"), row);
    }
}

TEST_P(Listings, ARangeThatIsHiddenIsEmptied) {
    // "Area" is no dimension here, so its range cannot be shown.
    play(asking("Resumidos", byDepartment + "set GLO:CLASIFICA Area") +
         "set GLO:CLASIFICA Depto\npress Informe\nclose");
    EXPECT_THAT(messages(), ElementsAre("Diligencie campos de Pantalla", "Diligencie campos de Pantalla"));
}

TEST_P(Listings, ABlankSecondTitleIsThatOfThisRunsBreak) {
    play(asking("Control") + steps::toAllOutputs + byDepartment + "press Informe\n" + steps::toTextFile +
         "close\nclose");
    EXPECT_THAT(lines(), Contains(StartsWith("Catalogo General de Empleados |")));
    EXPECT_THAT(lines(), Contains(StartsWith("Por Departamento |")));
    EXPECT_THAT(file(), ElementsAre("A,2,Díaz Ana,", "B,1,Peña Luz,", "B,4,Cano Leo,"));
}

TEST_P(Listings, EachHeaderTextStandsInItsPlace) {
    const struct {
        Text kind;
        Lines header;
    } cases[]{
        {"Generales",
         {"Mi Empresa | Pagina 1", "Catalogo General de Empleados | Por Departamento | Fecha : 31.12.2024",
          "Datos Generales | Hora : 12.00.00", "ANA", "Sistema - Taluvent", "Ref - Vek:Nom638r"}},
        {"Control",
         {"Mi Empresa | Pagina 1", "Catalogo General de Empleados | Fecha : 31.12.2024",
          "Por Departamento | Hora : 12.00.00", "Datos de Control | ANA", "Sistema - Taluvent", "Ref - Vek:Nom660c"}},
        {"EmpresaEsp",
         {"Mi Empresa | Pagina 1", "Sistema - Taluvent | Catalogo General de Empleados | Fecha : 31.12.2024",
          "Ref - Plov:RptEmpGen ANA | Por Departamento | Hora : 12.00.00", "Datos Empresa"}},
    };
    for (const auto& [kind, header] : cases) {
        print(kind, byDepartment);
        EXPECT_THAT(Lines(pages().at(0).begin(), pages().at(0).begin() + std::ssize(header)), ElementsAreArray(header));
    }

    const auto markOf = [this](const Text& text) {
        const auto& marks = sheets().at(0).texts;
        const auto found = std::ranges::find(marks, text, [](const TextMark& mark) { return trim(mark.text); });
        return found == marks.end() ? TextMark{} : *found;
    };
    print("Generales", byDepartment);
    const TextMark title = markOf("Catalogo General de Empleados"), breakTitle = markOf("Por Departamento");
    EXPECT_EQ(breakTitle.box.y, title.box.y);
    EXPECT_THAT(breakTitle.box.x - (title.box.x + title.box.width), AllOf(Gt(0), Lt(textWidth("  ", 8))));

    print("Control", byDepartment);
    const TextMark underlined = markOf("Datos de Control");
    const auto under = [&](const RuleMark& rule) {
        const Box& box = rule.box;
        return box.height == 0 && box.y > underlined.box.y + underlined.box.height / 2 &&
               box.y <= underlined.box.y + underlined.box.height && box.x >= underlined.box.x &&
               box.x + box.width <= underlined.box.x + underlined.box.width &&
               box.width >= textWidth(underlined.text, underlined.size, true) * 9 / 10;
    };
    EXPECT_THAT(sheets().at(0).rules, Contains(Truly(under)).Times(1));
}

TEST_P(Listings, TitlesAreBoldOrPlainAsEachReportHasThemAndColumnTitlesUnderlinedWhereAsked) {
    const struct {
        Text kind, options;
        Lines bold, plain, underlined, notUnderlined;
    } cases[]{
        {"Generales",
         {},
         {"Catalogo General de Empleados", "Datos Generales", "Fechas de", "Empleado", "Direccion"},
         {"Por Departamento", "Sistema - Taluvent", "Ref - Vek:Nom638r"},
         {"Empleado", "Apellidos y Nombres", "Oficio", "Ingreso", "Antiguedad", "Retiro", "Nacimiento", "Sexo",
          "Estado", "Direccion", "Telefono", "Ciudad", "Docto Identidad", "E. Civil", "Nro Hijos", "Pers. A Cargo"},
         {"Catalogo General de Empleados", "Datos Generales", "Fechas de", "Por Departamento"}},
        {"Control",
         {},
         {"Catalogo General de Empleados", "Datos de Control", "Empleado", "Apellidos y  Nombres"},
         {"Por Departamento"},
         {"Datos de Control", "Empleado", "Apellidos y  Nombres"},
         {"Catalogo General de Empleados", "Por Departamento"}},
        {"Control", "set GLO:TITU2 Planta Norte", {}, {"Planta Norte"}, {}, {"Planta Norte"}},
        {"EmpresaEsp",
         {},
         {"Catalogo General de Empleados"},
         {"Por Departamento", "Datos Empresa"},
         {},
         {"Empleado", "Oficio", "Datos Empresa"}},
    };
    for (const auto& [kind, options, bold, plain, underlined, notUnderlined] : cases) {
        print(kind, byDepartment + options);
        const Page& page = sheets().at(0);
        const auto markOf = [&](const Text& text) {
            const auto found =
                std::ranges::find(page.texts, text, [](const TextMark& mark) { return trim(mark.text); });
            EXPECT_NE(found, page.texts.end()) << kind << ": " << text;
            return found == page.texts.end() ? TextMark{} : *found;
        };
        // A line in the lower half of the text's box, as long as the text, or as the box where the text is narrowed.
        const auto isUnderlined = [&](const Text& text) {
            const TextMark mark = markOf(text);
            const Box& box = mark.box;
            return std::ranges::any_of(page.rules, [&](const RuleMark& rule) {
                return rule.box.height == 0 && rule.box.y > box.y + box.height / 2 &&
                       rule.box.y <= box.y + box.height && rule.box.x >= box.x &&
                       rule.box.x + rule.box.width <= box.x + box.width &&
                       rule.box.width == std::min(textWidth(text, mark.size, mark.bold), box.width);
            });
        };
        for (const Text& text : bold) EXPECT_TRUE(markOf(text).bold) << kind << ": " << text;
        for (const Text& text : plain) EXPECT_FALSE(markOf(text).bold) << kind << ": " << text;
        for (const Text& text : underlined) EXPECT_TRUE(isUnderlined(text)) << kind << ": " << text;
        for (const Text& text : notUnderlined) EXPECT_FALSE(isUnderlined(text)) << kind << ": " << text;
    }
}

TEST_P(Listings, StudiesNameTheEmployeeOfEachRowEvenWhenADocumentIsShared) {
    sql(R"(UPDATE EMP SET DOCTO_IDENT = '100' WHERE EMPLEADO = '3';
           INSERT INTO TET (CODIGO, DESCRIPCION) VALUES ('TEC', 'Técnico');
           INSERT INTO ESR (DOCTO_IDENT, ESTUDIO, INSTITUCION, INICIO, FINAL, TJE_PROF) VALUES
               ('100', 'TEC', 'I1', 2001, 2003, 'T-1'))");
    const Text study = ",TEC Técnico,I1,000000000002001,000000000002003,T-1,000000000000001,";
    print("Estudios", byDepartment);
    EXPECT_THAT(file(), ElementsAre("DEPARTAMENTO :   A   VENTAS,100,Ríos Eva" + study,
                                    "DEPARTAMENTO :   B   PLANTA,100,Peña Luz" + study));
}

TEST_P(Listings, ARestrictedUserGetsNobodyElseFromAnyKind) {
    sql(R"(INSERT INTO ESR (DOCTO_IDENT) VALUES ('100'), ('200');
           INSERT INTO ESS (EMP_SS) VALUES ('EPS'); INSERT INTO ESE (DOCTO_IDENT, EMP_SS) VALUES ('100', 'EPS'), ('200', 'EPS');
           INSERT INTO AGR (AGRUPACION) VALUES ('G'); INSERT INTO OGR (AGRUPACION, OFICIO, TIPO) VALUES ('G', '1', 'E'), ('G', '2', 'E');
           UPDATE EMP SET DOCTO_IDENT = '200' WHERE EMPLEADO = '4')");
    print("Resumidos"); // leaves the whole range on screen, which the restricted user could not type
    restrictTo("2");
    const auto relation = [](const Text& kind, const Text& code) {
        return concat("Relaciones\npress Informe\nset GLO:INFOREL ", kind, "\nset GLO:RELACIOND ", code,
                      "\nset GLO:RELACIONH ", code);
    };
    for (const Text& kind : {Text{"Pago"}, Text{"Contrato"}, Text{"Estudios"}, relation("Seguridad Social", "EPS"),
                             relation("Agrupaciones", "G")}) {
        play("open GRAV:MEN03011\nset GLO:INFORMACION " + kind + "\npress Informe\n" + steps::toAllOutputs + "close");
        EXPECT_THAT(file(), ElementsAre(HasSubstr("Díaz Ana"))) << kind;
    }
}

} // namespace
} // namespace plov
