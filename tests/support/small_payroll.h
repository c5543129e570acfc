// The least that the payroll register needs, for its own tests and for those of the frame around it.
#pragma once

#include "support/scenario.h"
#include "support/steps.h"

namespace plov {

/// A fortnightly payroll 01/01 with the periods 2024/03/01 and 02, and the definition "DEF" of two columns: pay, and
/// half of the deductions. No employees.
class SmallPayroll : public Scenario {
protected:
    void SetUp() override {
        sql(R"(
            INSERT INTO TNM (TIPO_NOM, DIAS_P, HRS_DIA, HRS_MES) VALUES ('01', 15, 8, 240);
            INSERT INTO NOM (TIPO_NOM, CLASE_NOM, DESCRIPCION) VALUES ('01', '01', 'Quincenal');
            INSERT INTO CPR (TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO, F_INI, F_FIN) VALUES
                ('01', '01', '2024', '03', '01', '2024-03-01', '2024-03-15'),
                ('01', '01', '2024', '03', '02', '2024-03-16', '2024-03-31');
            INSERT INTO LGJ (INFORME) VALUES ('DEF');
            INSERT INTO CRG (INFORME, RENGLON, TITULO1, TITULO2, AGRUPACION) VALUES
                ('DEF', '01', 'SUELDO', 'BASICO', 'PAGO'), ('DEF', '02', 'DEDUCCIONES', '', 'DEDU');
            INSERT INTO CAD (AGRUPACION, CONCEPTO, SIGNO, PORCENT) VALUES
                ('PAGO', 'P', '+', 100), ('PAGO', 'Z', '+', 0), ('DEDU', 'D', '', 50))");
    }

    /// Rows of employees with those columns, in payroll 01/01.
    void hire(const Text& columns, const Text& rows) {
        sql("INSERT INTO EMP (" + columns + ") VALUES " + rows +
            "; UPDATE EMP SET TIPO_NOM = '01', CLASE_NOM = '01' WHERE TIPO_NOM = ''");
    }

    /// Rows of movement with those columns, in 2024/03/01.
    void post(const Text& columns, const Text& rows) {
        sql("INSERT INTO MLQ (" + columns + ") VALUES " + rows +
            "; UPDATE MLQ SET TIPO_NOM = '01', CLASE_NOM = '01', ANO = '2024', MES = '03', PERIODO = '01' WHERE ANO = "
            "''");
    }

    /// Opens the register's window and fills it in.
    static inline const Text openRegister = R"(open PLOV:WINPLANILLA
        set GLO:INFORME DEF
        set GLO:TIPO_NOM 01
        set GLO:ANO_D 2024
        set GLO:MES_D 03
        set GLO:PRD_D 01
        )";

    /// From there to the destination dialog.
    static Text classified(const Text& levels = {}) { return "press Clasificacion\n" + levels + steps::goOn; }
};

} // namespace plov
