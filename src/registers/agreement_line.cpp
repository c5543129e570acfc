/*
 * Fills the employee, agreement and break fields of a register line from a posting, leaving the
 * agreement's record in run.CNV. The division's description is looked up only when the line breaks
 * by division.
 */
#include "registers/agreement_line.h"

namespace plov::registers {
namespace {

Text describeDivision(const Register& sheet, const Text& code) {
    Context& run = sheet.run;
    const Text dimension = BRISO::VERDTR(run, "Division");
    sheet.trace(" loc:clasifica ", dimension, " DTR:Ind_cia ", run.DTR.IND_CIA);
    const auto division = BRISO::structureValue(run, "Division", code, sheet.GLO.CIAUSR);
    // An unknown division gives a blank description; the line still breaks by its code.
    if (!division) return {};
    const Text& text = division->DESCRIPCION;
    sheet.trace(" loc:descpmto ", text, " QLOC:RPMTO ", code, " loc:descpmto ", text,
                run.DTR.IND_CIA != 0 ? concat(" DTX:Descripcion ", text, " GLO:CIAUSR  ", sheet.GLO.CIAUSR)
                                     : " DTS:Descripcion " + text);
    return text;
}

} // namespace

void placeInAgreement(const Register& sheet, Line& line, const Posting& posting) {
    Context& run = sheet.run;
    run.fetch(run.CNV, posting.CONVENIO);
    line.EMPLEADO = posting.EMPLEADO;
    line.CONVENIO = posting.CONVENIO;
    line.DESCCNV = cut(run.CNV.DESCRIPCION, 30);
    line.CNSEMPZ = posting.CNSEMPZ;
    line.RPMTO = sheet.GLO.PORDEP ? posting.DIVISION : posting.CONVENIO;
    line.DESCPMTO = sheet.GLO.PORDEP ? describeDivision(sheet, posting.DIVISION) : run.CNV.DESCRIPCION;
    // Appended, not assigned, so NOVEDAD must already hold its other marks: "RI" becomes "RIP".
    if (posting.PROYECTO == "01") line.NOVEDAD += 'P';
}

} // namespace plov::registers
