/*
 * Builds SQL comparisons with quoted literals, and answers lookups of variables, dimensions and
 * coded values from whole tables held as maps in the run's cache. A structure value first goes
 * through VERDTR, which copies the dimension into run.DTR; its IND_CIA then decides whether the
 * shared or the company table answers.
 */
#include "siblings/briso.h"
#include "siblings/shared_values.h"

namespace plov::BRISO {
namespace {

/// A whole reference table, by a key that `keyOf` makes of each row.
template <KAVEL::Record R, Text (*keyOf)(const R&)>
class Index {
public:
    explicit Index(Context& run) {
        R buffer;
        const Text sql = "SELECT * FROM " + R::table().name + " ORDER BY " + join(R::table().fixedOrder(), ", ");
        // When two rows make the same key, emplace keeps the first, so the ORDER BY settles which
        // one counts.
        for (const R& row : run.read(buffer, {sql})) rows_.emplace(keyOf(row), row);
    }

    const R* find(const Text& key) const {
        const auto found = rows_.find(key);
        return found == rows_.end() ? nullptr : &found->second;
    }

private:
    std::unordered_map<Text, R> rows_;
};

Text variableKey(const KAVEL::VSV& VSV) {
    return upper(VSV.IDVARIABLE);
}

Text conceptVariableKey(const KAVEL::VCP& VCP) {
    // The line break keeps the parts apart: without it "1" with "23" and "12" with "3" would make
    // one key. Only the variable ignores letter case.
    return VCP.CONCEPTO + '\n' + upper(VCP.IDVARIABLE);
}

Text dimensionKey(const KAVEL::DTR& DTR) {
    return upper(DTR.INDICE);
}

Text sharedValueKey(const KAVEL::DTS& DTS) {
    return upper(DTS.INDICE) + '\n' + DTS.CODIGO;
}

Text companyValueKey(const KAVEL::DTX& DTX) {
    return upper(DTX.INDICE) + '\n' + DTX.CODIGO + '\n' + DTX.COMPANIA;
}

template <class R>
StructureValue valueOf(const R* row) {
    // A missing row gives a blank value, so callers need no null check.
    return row == nullptr ? StructureValue{} : StructureValue{row->DESCRIPCION, row->EMPRESA, row->NIT, row->LOGO};
}

} // namespace

Text FNSQLFMT(const Value& value) {
    // Doubling the quotes keeps the literal closed: O'Neil becomes 'O''Neil'. Trailing blanks are
    // dropped first.
    return '\'' + (value.isDate() ? value.date().iso() : replaceAll(trimRight(value.text()), "'", "''")) + '\'';
}

Text equals(const Text& column, const Value& value) {
    return comparedWith(column, {value}) + " = " + FNSQLFMT(value);
}

Text differs(const Text& column, const Value& value) {
    return comparedWith(column, {value}) + " <> " + FNSQLFMT(value);
}

Text oneOf(const Text& column, const std::vector<Value>& values) {
    Text list;
    for (const Value& value : values) appendTo(list, ", ", FNSQLFMT(value));
    return comparedWith(column, values) + " IN (" + list + ')';
}

Text LEERVSV(Context& run, TextView identifier, const Text& fallback) {
    const auto* VSV = run.cached<Index<KAVEL::VSV, variableKey>>().find(upper(identifier));
    // A variable that exists but is blank also yields the fallback.
    return VSV == nullptr || isBlank(VSV->DATO) ? fallback : VSV->DATO;
}

std::vector<KAVEL::VSV> O_LLENACOLAVSV(Context& run, const Text& key) {
    std::vector<KAVEL::VSV> QVSV;
    KAVEL::VSV buffer;
    // PROCESO matches when it contains the key anywhere; an empty key takes every row.
    for (const auto& VSV : run.read(buffer, {"SELECT * FROM VSV ORDER BY IDVARIABLE"}))
        if (upper(VSV.PROCESO).find(upper(key)) != Text::npos) QVSV.push_back(VSV);
    return QVSV;
}

Text VARCPTGEN(Context& run, const Text& conceptCode, TextView variable) {
    const auto* VCP = run.cached<Index<KAVEL::VCP, conceptVariableKey>>().find(conceptCode + '\n' + upper(variable));
    return VCP == nullptr ? Text{} : trim(VCP->DATO);
}

Text VERDTR(Context& run, TextView kind) {
    const auto* DTR = run.cached<Index<KAVEL::DTR, dimensionKey>>().find(upper(trim(kind)));
    if (DTR == nullptr) return {};
    // structureValue reads this copy straight after the call. An unknown kind leaves the former
    // record in place.
    run.DTR = *DTR;
    return isBlank(DTR->NOMBRE) ? DTR->INDICE : DTR->NOMBRE;
}

std::optional<StructureValue> structureValue(Context& run, TextView kind, const Text& code, const Text& company) {
    // No value means an undefined kind; a defined kind with an unknown code gives a blank record
    // instead.
    if (VERDTR(run, kind).empty()) return std::nullopt;
    const Text key = upper(run.DTR.INDICE) + '\n' + code;
    if (run.DTR.IND_CIA == 0) return valueOf(run.cached<Index<KAVEL::DTS, sharedValueKey>>().find(key));
    return valueOf(run.cached<Index<KAVEL::DTX, companyValueKey>>().find(key + '\n' + company));
}

Text sharedDescription(Context& run, TextView kind, const Text& code) {
    return valueOf(run.cached<Index<KAVEL::DTS, sharedValueKey>>().find(upper(kind) + '\n' + code)).DESCRIPCION;
}

} // namespace plov::BRISO
