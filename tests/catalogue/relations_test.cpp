#include "catalogue/four_employees.h"

namespace plov {
namespace {

using namespace testing;

class Relations : public Catalogue {
protected:
    static Text range(const Text& from, const Text& to) {
        return "set GLO:RELACIOND " + from + "\nset GLO:RELACIONH " + to + '\n';
    }

    void list(const Text& kind, const Text& choices, const Text& options = {}) {
        play(asking("Relaciones", options) + "set GLO:INFOREL " + kind + '\n' + choices + "press Informe\n" +
             steps::toAllOutputs + "close");
    }
};
PLOV_ON_EACH_DATABASE(Relations);

TEST_P(Relations, AClassifiedReportCountsEmployeesAndAnUnclassifiedOneTies) {
    sql(R"(INSERT INTO ESS (EMP_SS, NOMBRE) VALUES ('EPS', 'Salud');
           INSERT INTO ESE (DOCTO_IDENT, EMP_SS, SUCURSAL, SERVICIO) VALUES ('100', 'EPS', 'N', 'S2'),
               ('100', 'EPS', 'N', 'S1'), ('100', 'OTRA', 'N', 'S3'), ('300', 'EPS', 'N', 'S1'), ('999', 'EPS', 'N', 'S1');
           UPDATE EMP SET SUCURSAL = 'BANCO')");
    const Text administrator = "EPS;" + fixedWidth("Salud", 25);
    list("Seguridad Social", range("EPS", "EPS"), byDepartment);
    EXPECT_THAT(bodyLines(),
                ElementsAre("Departamento : B Planta", "1 | Peña Luz | 01.02.2020 | " + administrator + ",N;S1",
                            "1 | " + administrator + ",N;S2", "Total Empleados Planta 1", "Total General 1"));
    EXPECT_EQ(file().back(), "B;1;Peña Luz;01.02.2020;" + administrator + ",N;S2;000000000000000;");

    list("Seguridad Social", {});
    EXPECT_THAT(bodyLines(),
                ElementsAre("Administradora : EPS Salud", "1 | Peña Luz | 01.02.2020 | N;S1",
                            "1 | Peña Luz | 01.02.2020 | N;S2", "Total Empleados Salud 2", "Total General 2"));
}

TEST_P(Relations, AnEnrolmentGoesToEachListedEmployeeWithItsDocument) {
    sql(R"(UPDATE EMP SET DOCTO_IDENT = '300' WHERE EMPLEADO = '4';
           INSERT INTO ESS (EMP_SS) VALUES ('EPS');
           INSERT INTO ESE (DOCTO_IDENT, EMP_SS, SERVICIO) VALUES ('300', 'EPS', 'S1'), ('300', 'EPS', 'S2'))");
    // The terminated code comes first, and must not hide the active one.
    list("Seguridad Social", range("EPS", "EPS"));
    EXPECT_THAT(file(), ElementsAre(StartsWith("EPS;4;Cano Leo;;;S1;"), StartsWith("EPS;4;Cano Leo;;;S2;")));

    list("Seguridad Social", {}, byDepartment + "set GLO:RETIRADOS 1");
    EXPECT_THAT(file(), ElementsAre(StartsWith("A;3;"), StartsWith("A;3;"), StartsWith("B;4;"), StartsWith("B;4;")));
    EXPECT_EQ(bodyLines().back(), "Total General 2");
}

TEST_P(Relations, UnderADefinedClassificationTheRelationIsTheInnerBreak) {
    sql(R"(INSERT INTO FPF (FORMAPAGO, DESCRIPCION) VALUES ('B', 'Banco'), ('C', 'Cheque');
           UPDATE EMP SET FORMAPAGO = 'B'; UPDATE EMP SET FORMAPAGO = 'C' WHERE EMPLEADO = '1')");
    play(asking("Relaciones", "set GLO:CLASIFICA Definida") +
         "pick Departamento\npress Indicar Clasificacion\nset QCL:CNS 2\nset QCL:DESDE A\nset QCL:HASTA B\n"
         "press Aceptar\n" +
         steps::goOn + "set GLO:INFOREL Forma Pago\n" + range("B", "C") + "press Informe\n" + steps::toAllOutputs +
         "close");
    EXPECT_THAT(bodyLines(),
                ElementsAre(EndsWith("A Ventas"), "Forma Pago : B Banco", StartsWith("2 |"), "Total Empleados Banco 1",
                            "Total Empleados Ventas 1", EndsWith("B Planta"), "Forma Pago : B Banco", StartsWith("4 |"),
                            "Total Empleados Banco 1", "Forma Pago : C Cheque", StartsWith("1 |"),
                            "Total Empleados Cheque 1", "Total Empleados Planta 2", "Total General 3"));
}

TEST_P(Relations, GroupingsAreComparedWholeWhetherTypedOrChosen) {
    sql(R"(INSERT INTO AGR (AGRUPACION, DESCRIPCION) VALUES ('VENTAS', 'Ventas'), ('VENTANA', 'Ventana');
           INSERT INTO AGD (AGRUPACION, DATO, DESCRIPCION) VALUES ('VENTAS', 'NORTE', 'Norte'), ('VENTAS', 'SUR', 'Sur');
           INSERT INTO OGR (AGRUPACION, DATO, OFICIO, TIPO) VALUES ('VENTAS', 'SUR', '1', 'E'),
               ('VENTAS', 'NORTE', '2', 'E'), ('VENTAS', 'SUR', '4', 'C'), ('VENTANA', '', '4', 'E'))");
    list("Agrupaciones", "set GLO:RELACIOND VENTAS\n");
    EXPECT_THAT(file(), ElementsAre("VENTAS;2;Díaz Ana;;NORTE;Norte;000000000000001;",
                                    "VENTAS;1;Peña Luz;01.02.2020;SUR;Sur;000000000000001;"));

    // Ticking the box drops the range of whole groupings, so the upper bound follows the lower one.
    list("Agrupaciones", "set GLO:USADAT 1\npress Button9\npick SUR\npress Seleccionar\n");
    EXPECT_THAT(bodyLines(), ElementsAre("Agrupacion Dato : VENTASSUR Ventas Sur", StartsWith("1 |"), _, _));

    list("Agrupaciones", range("VENTASNORTE", "VENTASNORTE"));
    EXPECT_THAT(file(), ElementsAre(StartsWith("VENTASNORTE;2;")));
}

TEST_P(Relations, BanksListOnlyThosePaidThroughOne) {
    sql(R"(INSERT INTO FPF (FORMAPAGO, DESCRIPCION, INDICADOR) VALUES ('B', 'Banco', 'S'), ('Z', 'Cheque', 'N');
           INSERT INTO BCO (BANCO, NOMBRE) VALUES ('0007', 'Andes');
           INSERT INTO BCU (BANCO, SUCURSAL, NOMBRE) VALUES ('0007', 'CENTRO', 'Centro'), ('0009', 'X', '');
           UPDATE EMP SET FORMAPAGO = 'B', BANCO = '0007', SUCURSAL = 'CENTRO', CTA_BCO = '55', BANCO_G = '0007';
           UPDATE EMP SET FORMAPAGO = 'Z' WHERE EMPLEADO = '2';
           UPDATE EMP SET FORMAPAGO = 'N', BANCO = '0008' WHERE EMPLEADO = '4')");
    list("Banco Girador", range("0007", "0007"));
    EXPECT_THAT(
        file(),
        ElementsAre("0007;1;Peña Luz;01.02.2020;0007;CENTRO;55              ;0007;;                ;S;000000000000001;",
                    AllOf(StartsWith("0007;4;"), HasSubstr(";S;"))));

    list("Banco Empleado", "set GLO:USASUC 1\n" + range("0007CENTRO", "0009X"), byDepartment);
    EXPECT_THAT(bodyLines(),
                ElementsAre("Departamento : B Planta", "Banco Girador : 0007CENTRO Andes Centro", StartsWith("1 |"),
                            "Total Empleados Andes Centro 1",
                            "Banco Girador : 0008CENTRO Banco No existe Sucursal No existe", StartsWith("4 |"),
                            EndsWith("existe 1"), "Total Empleados Planta 2", "Total General 2"));

    list("Forma Pago", range("B", "Z"));
    EXPECT_THAT(bodyLines(), IsSupersetOf({"Forma Pago : N Forma Pago NO Existe N", "Total General 3"}));
}

TEST_P(Relations, VariablesFundsAndAssociationsWriteTheirOwnFields) {
    sql(R"(INSERT INTO VEP (VARIABLE_, DESCRIPCION, DLL) VALUES ('T', 'Talla', 'PER'); INSERT INTO EMV VALUES ('1', 'T', 'XL');
           INSERT INTO FNC VALUES ('F', 'Vivienda'); INSERT INTO FEM VALUES ('1', 'F');
           INSERT INTO ASO VALUES ('S', 'Sindicato'); INSERT INTO CPT (CONCEPTO, DESCRIPCION) VALUES ('C', 'Cuota');
           INSERT INTO ASE (EMPLEADO, ASOCIACION, CONCEPTO, PORCENTAJE, VALOR) VALUES ('1', 'S', 'C', 1.5, 30000))");
    for (const auto& [kind, code, fields] : {std::tuple{"Variables", "T", "T;Talla               ,XL;PER"},
                                             {"Fondos", "F", "F;Vivienda"},
                                             {"Asociaciones", "S", "C;Cuota               ; 1.50;    30000"}}) {
        list(kind, range(code, code));
        EXPECT_THAT(file(), ElementsAre(concat(code, ";1;Peña Luz;01.02.2020;", fields, ";000000000000001;")));
    }
}

TEST_P(Relations, UnderAClassificationTheFieldsBeginWithTheirOwnCode) {
    sql(R"(INSERT INTO ASO VALUES ('S', 'Sindicato'); INSERT INTO CPT (CONCEPTO, DESCRIPCION) VALUES ('C', 'Cuota');
           INSERT INTO ASE (EMPLEADO, ASOCIACION, CONCEPTO, PORCENTAJE, VALOR) VALUES ('1', 'S', 'C', 1.5, 30000),
               ('1', 'S', 'B', 0, 1234567);
           INSERT INTO AGR (AGRUPACION, DESCRIPCION) VALUES ('G', 'Turnos');
           INSERT INTO AGD (AGRUPACION, DATO, DESCRIPCION) VALUES ('G', 'N', 'Noche');
           INSERT INTO OGR (AGRUPACION, DATO, OFICIO, TIPO) VALUES ('G', 'N', '1', 'E'))");
    const Text association = "S;" + fixedWidth("Sindicato", 25) + ';';
    for (const auto& [kind, code, fields] :
         {std::tuple{"Asociaciones", "S",
                     std::vector<Text>{association + "B;" + fixedWidth("", 20) + "; 0.00;  1234567;000000000000001;",
                                       association + "C;" + fixedWidth("Cuota", 20) + "; 1.50;    30000;" +
                                           "000000000000000;"}},
          {"Agrupaciones", "G", {"G;N;Noche;000000000000001;"}}}) {
        list(kind, range(code, code), byDepartment);
        Lines expected;
        for (const Text& each : fields) expected.push_back("B;1;Peña Luz;01.02.2020;" + each);
        EXPECT_EQ(file(), expected) << kind;
    }
}

} // namespace
} // namespace plov
