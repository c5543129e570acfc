// The small tables that describe the codes of an employee's record.
#include "sample/subjects.h"

namespace plov::sample {

// Fills each table from literal rows. The values are given by position, so their order must follow
// the order of the fields in the record types.
void addCodeLists(Database& database) {
    using namespace KAVEL;
    insert<REL>(database, {{"01", "Vinculación directa"}, {"02", "En misión"}});
    insert<RSI>(database, {{"01", "Sindicalizado"}, {"02", "No sindicalizado"}});
    insert<CNV>(database,
                {{"C01", "Convención colectiva"}, {"C02", "Pacto colectivo"}, {"C03", "Convenio de formación"}});
    insert<CTB>(database, {{"01", "Término indefinido"}, {"02", "Término fijo"}});
    insert<CCF>(database, {{"CF01", "Caja Familiar del Valle Alto"}, {"CF02", "Caja de la Sabana"}});
    insert<TUR>(database, {{"T1", "Mañana"}, {"T2", "Tarde"}, {"T3", "Noche"}});
    insert<HOR>(database, {{"H1", "Lunes a viernes"}, {"H2", "Lunes a sábado"}});
    // The factors here and in the next table, other than the 1 of full time, are shared constants,
    // so that the descriptions of the codes cannot drift from other code that uses the same names.
    insert<JOR>(database, {{"C", "Tiempo completo", 1}, {"M", "Medio tiempo", partTimeFactor}});
    insert<FSL>(database, {{subjectSalary, "Salario por asignaturas", subjectFactor}});
    insert<APT>(database, {{"01", "Apto"}, {"02", "Apto con restricciones"}});
    // City codes are text: as a number, "05001" would lose its leading zero.
    insert<CIU>(database, {{"05001", "Medellín"}, {"11001", "Bogotá"}, {"76001", "Cali"}, {"05360", "Itagüí"}});
    insert<MTR>(database, {{"01", "Renuncia voluntaria"}, {"02", "Terminación del contrato"}, {"03", "Mutuo acuerdo"}});
    insert<TMT>(database, {{"01", "Ingreso"}, {"02", "Aumento anual"}, {"03", "Promoción"}, {"04", "Traslado"}});

    insert<FPF>(database, {{"TRANSFERENCIA", "Transferencia a cuenta", "S"}, {"CHEQUE", "Cheque", "N"}});
    insert<BCO>(database, {{"01", "Banco de la Montaña"}, {"02", "Banco del Río"}});
    // The first value is a bank's code from BCO. The second starts again at "01" for each bank, so
    // only the two together identify a row.
    insert<BCU>(database, {{"01", "01", "Centro"},
                           {"01", "02", "La Alameda"},
                           {"02", "01", "Principal"},
                           {"02", "02", "Zona Industrial"}});
}

} // namespace plov::sample
