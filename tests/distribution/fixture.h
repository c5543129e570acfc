// Two employees, and the way through the window. The integral rule divides by 1 + p/100, so Luz earns 10 an hour as
// stored and 8 under the rule, and works half time. Ana earns 20, in a payroll type of 200 hours a month.
#pragma once

#include "support/scenario.h"
#include "support/steps.h"

namespace plov {

class Distribution : public Scenario {
protected:
    void SetUp() override {
        sql(R"(
            INSERT INTO TNM (TIPO_NOM, DIAS_P, HRS_DIA, HRS_MES) VALUES ('01', 15, 8, 240), ('02', 30, 8, 200);
            INSERT INTO NOM (TIPO_NOM, CLASE_NOM) VALUES ('01', '01');
            INSERT INTO CPR (TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO) VALUES ('01', '01', '2024', '03', '01');
            INSERT INTO EMP (EMPLEADO, APELLIDO, NOMBRE, DOCTO_IDENT, TIPO_NOM, CNSHSL, JORNADA, CCOSTO, F_ANTIGUEDAD)
                VALUES ('1', 'Peña', 'Luz', 'D1', '01', 1, 'M', 'C1', '2024-03-10'),
                       ('2', 'Díaz', 'Ana', '', '02', 2, '', 'C9', '2020-01-01');
            INSERT INTO HSL (EMPLEADO, CNSHSL, SALARIO, FACT_PREST) VALUES ('1', 1, 1200, 25), ('2', 2, 4800, 0);
            INSERT INTO JOR (JORNADA, FACTOR) VALUES ('M', 0.5);
            INSERT INTO CCO (CCOSTO) VALUES ('C1');
            INSERT INTO VSV (IDVARIABLE, DATO) VALUES ('HSL:TIPO_INTEGRAL', 'D');
            INSERT INTO CPT (CONCEPTO, DESCRIPCION, TIPO, FACTOR) VALUES
                ('SU', 'Sueldo', '1', 0), ('HE', 'Extra', '1', 1.5), ('DE', 'Cuota', '2', 0), ('BE', 'Plan', '1', 0),
                ('ES', 'Bono', '1', 0), ('EN', 'Casa', '1', 0);
            INSERT INTO VCP (CONCEPTO, IDVARIABLE, DATO) VALUES
                ('HE', 'ValorizaCpt', 'Si'), ('BE', 'Rpt:Beneficio', 's'), ('ES', 'Rpt:Especie', 's'),
                ('EN', 'Rpt:EspecieNormal', 'S');
            INSERT INTO AGC (AGRUPACION) VALUES ('MENO'), ('TODO'), ('%HSL'), ('%ESE');
            INSERT INTO CAD (AGRUPACION, CONCEPTO, SIGNO, PORCENT) VALUES
                ('MENO', 'SU', '-', 50), ('MENO', 'DE', '-', 0),
                ('TODO', 'SU', '+', 0), ('TODO', 'HE', '+', 100), ('TODO', 'DE', '-', 100))");
    }

    /// Rows of (employee, concept, hours, value, `more`...), in March's first period unless they name another.
    void post(const Text& table, const Text& more, const Text& rows) {
        sql(concat("INSERT INTO ", table, " (EMPLEADO, CONCEPTO, HORAS, VALOR", more.empty() ? "" : ", ", more,
                   ") VALUES ", rows, "; UPDATE ", table, " SET CLASE_NOM = '01', ANO = '2024', MES = '03'; UPDATE ",
                   table, " SET TIPO_NOM = '01' WHERE TIPO_NOM = ''; UPDATE ", table,
                   " SET PERIODO = '01' WHERE PERIODO = ''"));
    }

    /// Opens the window on that period.
    static Text opening(const Text& source) {
        return "open GRAV:WINDISHORAS\nset GLO:TIP_DAT " + source + R"(
                set GLO:TIPO_NOM 01
                set GLO:ANO_D 2024
                set GLO:MES_D 03
                set GLO:PRD_D 01
                )";
    }

    void print(const Text& source, const Text& options, const Text& levels = {},
               const Text& output = steps::toAllOutputs) {
        play(opening(source) + options + "\npress Clasificacion\n" + levels + steps::goOn + output + "close");
    }

    Lines textFile() const { return fileLines("out.vut"); }

    const Text byDepartment = steps::level("Depto", 1, "A", "B");
    const Text inMarch = "\nset GLO:FECHAS 1\nset GLO:F_D 05.03.2024\nset GLO:F_H 15.03.2024\n";

    // The four reports of the normal presentation.
    const Text byEmployee = "set GLO:TIP_PR Normal\nset GLO:RESUCPT 0\n";
    const Text employeeConcepts = "set GLO:TIP_PR Normal\nset GLO:RESUCPT 1\n";
    const Text byConcept = "set GLO:TIP_PR Normal\nset GLO:POR Concepto\n";
    const Text summarised = "set GLO:TIP_PR Normal\nset GLO:TIPO_INFOR Resumido\n";
};

} // namespace plov
