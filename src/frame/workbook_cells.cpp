/*
 * Turns a definition row into a function that yields its cell's value. contentOf looks at the
 * row's kind once, when the export is prepared; the export then runs the function at the start of
 * each group. Constants and dates are worked out at that first step and merely handed back later,
 * while fields and descriptions are looked up at each run, from the records then in hand. An empty
 * function means that the row fills no such cell.
 */
#include "frame/workbook_cells.h"

#include "siblings/relations.h"

#include <array>

namespace plov::workbook {
namespace {

CellContent always(Value value) {
    return [value = std::move(value)] { return value; };
}

/// What stands between the parentheses, in capitals.
std::vector<Text> ParseFunctionArguments(const Text& call) {
    // The list ends at the first closing parenthesis, or at the end of the text when there is
    // none: "buscardsc(depto, nombre)" gives DEPTO and NOMBRE. Each argument is cut to 40
    // characters before it is trimmed.
    const std::size_t opening = call.find('(');
    if (opening == Text::npos) return {};
    const Text rest = call.substr(opening + 1);
    std::vector<Text> arguments = split(rest.substr(0, rest.find(')')), ',');
    for (Text& argument : arguments) argument = upper(trim(cut(argument, 40)));
    return arguments;
}

Text monthAndYear(Date date) {
    constexpr std::array names{"",      "Enero",  "Febrero",    "Marzo",   "Abril",     "Mayo",     "Junio",
                               "Julio", "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    return trim(concat(names.at(static_cast<std::size_t>(date.month())), " de ", format(date.year(), "@n04")));
}

/// buscardsc(field, column [, table [, code table]])
CellContent LookUpDescription(Context& run, const KAVEL::CRG& CRG) {
    std::vector<Text> arguments = ParseFunctionArguments(CRG.REGLA);
    if (arguments.size() < 2) {
        run.message("La función en el renglón " + CRG.RENGLON + " debe tener al menos dos parámetros", {}, Icon::None);
        return always({});
    }
    // A missing table or code table becomes an empty text, so that the four indexes below are
    // valid; further arguments are dropped.
    arguments.resize(4);
    return [&run, field = arguments[0], column = arguments[1], table = arguments[2].empty() ? "EMP" : arguments[2],
            codeTable = arguments[3]]() -> Value {
        const Text found = BRISO::O_RELACIONBSC(run, table, field, column);
        // With a code table, what was found is passed on to a second search there, under the same
        // column name. A first search that failed is shown as it is.
        if (codeTable.empty() || found.ends_with(BRISO::notFound)) return found;
        return BRISO::O_RELACIONBSC(run, codeTable, column, cut(found, 40));
    };
}

/// Of two names in one text, the one that is asked for first here counts.
CellContent functionOf(Context& run, const KAVEL::CRG& CRG) {
    const GlobalFields& GLO = run.GLO;
    const Date issued = GLO.F_INICIAL ? GLO.F_INICIAL : GLO.F_D;
    const Date first = GLO.F_ID ? GLO.F_ID : GLO.F_D;
    const Date last = GLO.F_FD ? GLO.F_FD : GLO.F_H;
    const auto names = [text = upper(CRG.REGLA)](TextView name) { return text.find(upper(name)) != Text::npos; };
    const auto day = [](Date date) { return always(BRISO::FECHASTR(date)); };

    if (names("FechaFinal")) return day(last);
    if (names("fechaInicial")) return day(first);
    if (names("Proximafecha")) {
        const std::vector<Text> arguments = ParseFunctionArguments(CRG.REGLA);
        // Whole days, cut toward zero before they are added: -1.5 days back is one day back.
        const Decimal days = arguments.empty() ? Decimal{} : Value{arguments.front()}.number().truncated();
        // Added as Decimal, so that a huge number of days is compared with the last allowed date
        // before it is turned into an int. A result past the year 9999, or no issue date, gives an
        // empty Date.
        const Decimal later = Decimal{issued.number()} + days;
        return day(issued && later <= Date::of(9999, 12, 31).number() ? Date{later.toInt()} : Date{});
    }
    if (names("fechaCorte")) return day(first);
    if (names("MesAnoEMISION")) return always(monthAndYear(issued));
    if (names("fechaeMISION")) return day(issued);
    if (names("fechasys")) return day(run.today());
    return names("buscardsc") ? LookUpDescription(run, CRG) : CellContent{};
}

/// "30" is a figure that formulas can use; "030", or more digits than a spreadsheet keeps, is a code.
Value fixedContent(const Text& text) {
    const auto number = Decimal::parse(text);
    return number && number->plain() == text && text.size() <= 15 ? Value{*number} : Value{text};
}

} // namespace

CellContent contentOf(Context& run, const KAVEL::CRG& CRG) {
    const Text kind = upper(trim(CRG.CLASE));
    if (kind == "FUNCION") return functionOf(run, CRG);
    if (kind == "DEFAULT") return always(fixedContent(trim(CRG.CONSTANTE)));
    if (kind != "CAMPO") return {};
    return [&run, table = upper(trim(CRG.ARCHIVO)), field = upper(trim(CRG.CAMPO))]() -> Value {
        return BRISO::O_RELACIONBSC(run, table, field);
    };
}

} // namespace plov::workbook
