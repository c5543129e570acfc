/*
 * Copies an employee's row into a report line and lays out the export columns, each of which ties
 * a heading and a picture to a member of that line.
 */
#include "frame/employment_dates.h"

namespace plov {

// The name, seniority and termination keep what they held, so a caller that reuses a line must set
// them for each employee.
void EmploymentLine::takeEmployee(const KAVEL::EMP& EMP) {
    employee = EMP.EMPLEADO;
    sex = EMP.SEXO;
    payrollType = EMP.TIPO_NOM;
    payrollClass = EMP.CLASE_NOM;
    state = EMP.ESTADO;
    hired = EMP.F_INGRESO;
    born = EMP.F_NACE;
}

// Returned by value, so a listing can append its own columns without changing those of another.
ExportLayout employmentExport() {
    using Line = EmploymentLine;
    return {"Reporte por Fechas de Cumplimiento",
            {{"CLASIFICADO", "@S20", &Line::CAMRPMTO},
             {"", "@S20", &Line::RPMTO},
             {"", "@S20", &Line::DESCPMTO},
             {"CODIGO DE EMPLEADO", "@s20", &Line::employee},
             {"NOMBRE", "@S35", &Line::name},
             {"FECHA DE INGRESO", "@d6.", &Line::hired},
             {"FECHA  ANTIGüEDAD", "@d6.", &Line::seniority},
             {"FECHA DE NACIMIENTO", "@d6.", &Line::born},
             {"FECHA DE RETIRO", "@d6.", &Line::terminated},
             {"SEXO", "@s1", &Line::sex},
             {"TIPO DE NOMINA QUINCENAL \\ MES", "@s2", &Line::payrollType},
             {"CLASE DE NOMINA", "@s2", &Line::payrollClass},
             {"DIAS_TRB", "@n5b", &Line::earlierDays},
             {"AÑOS_TRB", "@n3", &Line::years},
             {"ESTADO EMPLEADO", "@s1", &Line::state}}};
}

} // namespace plov
