#pragma once

#include "support/small_payroll.h"

namespace plov {

class RegisterScenario : public SmallPayroll {
protected:
    /// Those cells of each exported row, joined by blanks.
    Lines cells(std::initializer_list<std::size_t> columns) const {
        Lines rows;
        for (const Lines& row : exported().rows) {
            Text& text = rows.emplace_back();
            for (const std::size_t column : columns) appendTo(text, " ", row.at(column));
        }
        return rows;
    }

    /// Days are counted from the hours of the concept "P", by a grouping that no column names.
    void countHours() {
        sql(R"(INSERT INTO VSV (IDVARIABLE, DATO) VALUES ('Plov:AgrupHrsPlan', 'HORAS');
               INSERT INTO CAD (AGRUPACION, CONCEPTO, SIGNO, PORCENT) VALUES ('HORAS', 'P', '+', 100))");
    }

    /// A salary of 1,000 an hour for each employee so far, whose codes must be numbers.
    void paySalaries() {
        sql("INSERT INTO HSL (EMPLEADO, CNSHSL, SALARIO) SELECT EMPLEADO, CAST(EMPLEADO AS INTEGER), 120000 FROM EMP");
    }

    /// The text file's value columns 3 to 14, which the definition leaves empty.
    static Text unusedColumns() { return join(Lines(12, "000000000000000,"), ""); }
};

} // namespace plov
