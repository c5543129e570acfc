/*
 * Supplies the employees and window steps shared by the catalogue tests. The constructor fills the
 * tables before a derived fixture adds its own rows, asking builds the steps that request one kind
 * of report, and print plays them through to every output, after which file reads the text output.
 */
#pragma once

#include "support/scenario.h"
#include "support/steps.h"

namespace plov {

/// Four employees in two departments; the third has left.
class Catalogue : public Scenario {
protected:
    Catalogue() {
        // Employee 2 has the trade XX, which is not in OFI, so reports must cope with a code that
        // has no description.
        sql(R"(
            INSERT INTO EMP (EMPLEADO, APELLIDO, NOMBRE, DOCTO_IDENT, DPTO, OFICIO, ESTADO, F_ANTIGUEDAD) VALUES
                ('1', 'Peña', 'Luz', '100', 'B', 'OP', '', '2020-02-01'), ('2', 'Díaz', 'Ana', '200', 'A', 'XX', '', NULL),
                ('3', 'Ríos', 'Eva', '300', 'A', '', 'R', NULL), ('4', 'Cano', 'Leo', '400', 'B', '', '', NULL);
            INSERT INTO OFI (OFICIO, DESCRIPCION) VALUES ('OP', 'Operaria');
            INSERT INTO DTR (INDICE) VALUES ('Depto');
            INSERT INTO DTS (INDICE, CODIGO, DESCRIPCION) VALUES ('Depto', 'A', 'Ventas'), ('Depto', 'B', 'Planta'))");
    }

    static inline const Text byDepartment = "set GLO:CLASIFICA Depto\nset GLO:DESDE A\nset GLO:HASTA B\n";

    /// Opens the window and presses "Informe" for that kind, over all the employees unless `options` say otherwise.
    static Text asking(const Text& kind, const Text& options = {}) {
        // The options come after the default range, so they can replace it: a later "set GLO:E_H
        // 3" wins over the 4.
        return "open GRAV:MEN03011\nset GLO:E_D 1\nset GLO:E_H 4\nset GLO:INFORMACION " + kind + '\n' + options +
               "\npress Informe\n";
    }

    void print(const Text& kind, const Text& options = {}) {
        play(asking(kind, options) + steps::toAllOutputs + "close");
    }

    Lines file() const { return fileLines("out.vut"); }

    void restrictTo(const Text& employee) {
        // The filter is an OR without brackets, and code 0 matches nobody. A query that joins it
        // to other conditions with AND has to bracket it whole, or the employee named here would
        // escape those conditions.
        sql("INSERT INTO FSV (USUARIO, TABLA, FILTRO) VALUES ('ANA', 'EMP', 'EMP.EMPLEADO = ''0'' OR EMP.EMPLEADO = "
            "''" +
            employee + "''')");
    }
};

} // namespace plov
