/*
 * Lets the user choose classification levels and their bounds, and turns the chosen rows into the
 * filter and order of a query. The rows live in GLO.QCL: classify fills them through the window,
 * and applyClassification then reads them to set GLO.FILTRADO and GLO.ORDEN. A row counts as
 * chosen when its CNS is above 0. The bound functions work on one text at a time, with a kind
 * deciding between a date, a payroll and a plain code.
 */
#include "frame/classification.h"

#include "common/query.h"
#include "frame/kinds.h"
#include "frame/procedures.h"
#include "siblings/tornis.h"

namespace plov {
namespace {

// A kind outside the structure brings its own list, which may be null. For one of the structure,
// VERDTR must run before run.DTR is read, and an empty answer means no list.
const LookupList* listOf(Context& run, TextView name) {
    const ClassificationKind* kind = findKind(name);
    if (kind == nullptr || !kind->isStructure) return kind == nullptr ? nullptr : kind->list;
    if (BRISO::VERDTR(run, name).empty()) return nullptr;
    return run.DTR.IND_CIA != 0 ? &WOBEL::BRWDTX : &WOBEL::BRWDTS;
}

/// A bound holds a payroll as two characters of type and two of class.
KAVEL::NOM payrollOf(const Text& bound) {
    // "0102" gives type "01" and class "02"; slice counts from 1.
    return {.TIPO_NOM = cut(bound, 2), .CLASE_NOM = slice(bound, 3, 2)};
}

Classification offeredRow(const ClassificationKind& kind, Text expression) {
    return {.CLASIFICA = kind.name,
            .CAMPO = std::move(expression),
            .PROMPT = kind.prompt.empty() ? kind.name : kind.prompt};
}

bool isDateKind(TextView name) {
    const ClassificationKind* kind = findKind(name);
    return kind != nullptr && kind->isDate();
}

/// A text that is neither a day number nor a date is refused and removed, since no statement could compare it.
bool readDateBound(Context& run, Text& bound) {
    // "45000" passes as a day number because it reads back unchanged. "045" reads back as "45", so
    // it goes on to be parsed as a date.
    if (bound.size() <= 5 && bound == concat(toInt(bound))) return true;
    const auto date = Picture{"@d6."}.parse(bound);
    if (!date) run.message("Fecha no válida (día.mes.año): " + bound, "Atencion");
    bound = date ? date->text() : Text{};
    return date.has_value();
}

} // namespace

bool classify(Context& run, const Text& TIP_DAT) {
    run.GLO.QCL.clear();
    return reclassify(run, TIP_DAT);
}

bool reclassify(Context& run, const Text& TIP_DAT) {
    run.GLO.TIP_DAT = TIP_DAT;
    VEK::WINCLA(run);
    // The list is emptied here, so a caller that ignores the answer finds no chosen rows.
    if (run.GLOBALRESPONSE != Response::Completed) run.GLO.QCL.clear();
    return run.GLOBALRESPONSE == Response::Completed;
}

std::vector<Classification> offeredClassification(const Text& TIP_DAT) {
    std::vector<Classification> list;
    // An empty expression means that the kind has no field in this data source.
    for (const ClassificationKind& kind : classificationKinds())
        if (Text expression = kind.expression(TIP_DAT); !expression.empty())
            list.push_back(offeredRow(kind, std::move(expression)));
    return list;
}

Classification offeredLevel(TextView kind, const Text& TIP_DAT) {
    const ClassificationKind* known = findKind(kind);
    // An unknown kind still gets a row under its own name, but without a field.
    if (known == nullptr) return {.CLASIFICA = Text{kind}, .PROMPT = Text{kind}};
    return offeredRow(*known, known->expression(TIP_DAT));
}

Classification predefinedLevel(const Text& choice, const Text& from, const Text& to) {
    const ClassificationKind* kind = findKind(choice);
    return {1, choice, from, to, kind == nullptr ? Text{} : kind->expression("Empleados")};
}

bool isCompanyDimension(const GlobalFields& GLO, const Classification& row) {
    return !isBlank(GLO.TRCINDICECIA) && sameIgnoringCase(GLO.TRCINDICECIA, row.CLASIFICA);
}

void preselectCompany(const GlobalFields& GLO, Classification& row) {
    if (!GLO.ACTIVAEMPRESTRUC || !isCompanyDimension(GLO, row)) return;
    row.CNS = 1;
    row.DESDE = GLO.CIA_TRC_D;
    row.HASTA = GLO.CIA_TRC_H;
}

void preselectEveryCompany(Context& run, Classification& row) {
    if (!isCompanyDimension(run.GLO, row) || toInt(BRISO::LEERVSV(run, "Zul:ActivaEmprEstruct", "1")) == 0) return;
    row.CNS = 1;
    // In ASCII order, codes such as "715" or "A01" fall between these two bounds.
    row.DESDE = "0";
    row.HASTA = "z";
}

// Two chosen rows give two ranges joined by AND, so a record must lie in both. With no chosen row
// the filter is blank.
Text classificationFilter(const std::vector<Classification>& list) {
    Text filter;
    for (const Classification& row : list)
        if (row.CNS > 0) appendTo(filter, " AND ", between(upper(row.CAMPO), row.DESDE, row.HASTA));
    return filter;
}

Text classificationOrder(const std::vector<Classification>& list) {
    Text order;
    for (const Classification& row : list)
        if (row.CNS > 0) appendTo(order, ",", upper(row.CAMPO));
    return order;
}

void applyClassification(GlobalFields& GLO, const Text& thenBy) {
    GLO.FILTRADO = classificationFilter(GLO.QCL);
    GLO.ORDEN = classificationOrder(GLO.QCL);
    appendTo(GLO.ORDEN, ",", thenBy);
}

Text employeeOrder(const GlobalFields& GLO) {
    return GLO.COD_APE == "Codigo" ? "EMP.EMPLEADO" : "EMP.APELLIDO";
}

bool canChooseBound(Context& run, TextView kind) {
    const ClassificationKind* known = findKind(kind);
    return known == nullptr || !known->isStructure || listOf(run, kind) != nullptr;
}

// The bound changes only when something is chosen, except for a date, which takes what the
// calendar returns.
bool chooseBound(Context& run, TextView kind, Text& bound) {
    if (isDateKind(kind)) {
        bound = concat(TORNIS::O_CALENDAR(run, Value{bound}.date()));
        return true;
    }
    const LookupList* list = listOf(run, kind);
    // Every list but that of payrolls ends here, a missing one included, so the list is not null
    // below.
    if (list != &NOM::SLCNOM) return list != nullptr && chooseCode(run, *list, bound, Request::Select);
    // A payroll bound packs two keys, so it is split into run.NOM before the list opens and joined
    // again from the chosen row.
    run.NOM = payrollOf(bound);
    if (!chooseRow(run, *list, Request::Select)) return false;
    bound = run.NOM.TIPO_NOM + run.NOM.CLASE_NOM;
    return true;
}

// Dates are settled first, since they are checked by their form and not against a table. A blank
// date passes further down as any blank bound does.
bool checkBound(Context& run, TextView kind, Text& bound) {
    if (isDateKind(kind) && !isBlank(bound)) return readDateBound(run, bound);
    const LookupList* list = listOf(run, kind);
    if (list == nullptr || isBlank(bound)) return true;
    const KAVEL::NOM payroll = payrollOf(bound);
    const bool known =
        list == &NOM::SLCNOM ? run.fetch(run.NOM, payroll.TIPO_NOM, payroll.CLASE_NOM) : fetchCode(run, *list, bound);
    // The list opens only when the code was not found, and the answer is then whether the user
    // chose one.
    return known || chooseBound(run, kind, bound);
}

} // namespace plov
