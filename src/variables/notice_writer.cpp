// The data lines of a change notice: what each field of the template takes from an employee's history records.
#include "common/payroll.h"
#include "common/query.h"
#include "dictionary/by_employee.h"
#include "variables/history_file.h"
#include "variables/notice_template.h"
#include "variables/procedures.h"

#include <cerrno>
#include <set>

namespace plov::variables {
namespace {

// keep cuts each value and description to this many characters.
constexpr std::size_t valueWidth = 60;

// The order by CNS is essential: ImageLayout finds each offset by adding up the sizes of the rows
// before it.
ImageLayout layoutOf(Context& run, const Text& table) {
    const Query ofTable{
        .where = {equals("UPPER(VRH.ARCHIVO)", upper(table))}, .order = "VRH.CNS", .stop = {"{error} {driver}", false}};
    std::vector<KAVEL::VRH> rows;
    for (const auto& VRH : select(run, run.VRH, ofTable)) rows.push_back(VRH);
    return ImageLayout{rows};
}

/// The employees whom the user may see.
class VisibleEmployees {
public:
    explicit VisibleEmployees(Context& run)
        : restriction_{BRISO::O_VERSELFSV(run, "EMP")}, rows_{run, {.condition = restriction_}} {}

    /// A deleted employee cannot be tried against a restriction, and so is hidden from a user who has one.
    bool contains(const Text& code) { return restriction_.empty() || !rows_.of(code).empty(); }

    /// A blank record when there is none.
    KAVEL::EMP find(const Text& code) {
        const std::vector<KAVEL::EMP>& found = rows_.of(code);
        return found.empty() ? KAVEL::EMP{} : found.front();
    }

private:
    // Declared before rows_, because members are initialised in this order and rows_ takes its
    // condition from here.
    Text restriction_;
    ByEmployee<KAVEL::EMP> rows_;
};

template <KAVEL::Record R>
Text describingValue(const R& row, const TemplateField& field) {
    // describingField was put in upper case by TemplateField. A name that the table does not have
    // gives an empty description.
    const KAVEL::Column* column = R::table().column(field.describingField);
    if (column == nullptr) return {};
    const Value value = column->get(&row);
    return value.isDate() ? noticeDate(value.date(), field.dateForm) : value.text();
}

template <KAVEL::Record R>
Text describedBy(Context& run, const Text& code, const TemplateField& field) {
    // The code is cut to the width of the first column of the primary key, so each table listed in
    // describers needs such a key. The row is a local one, which leaves the run's own record of
    // that table alone.
    const KAVEL::Table& table = R::table();
    const auto width = static_cast<std::size_t>(table.column(table.primaryKey()->columns.front())->width);
    R row;
    return run.fetch(row, cut(code, width)) ? describingValue(row, field) : Text{};
}

// Maps each table's name to its own instance of describedBy. All instances share one signature, so
// they fit one map; a further table needs only its type in the list.
template <KAVEL::Record... Tables>
auto describers() {
    return std::map{std::pair{Tables::table().name, &describedBy<Tables>}...};
}

/// Of the salary that is in force today, whatever the date of the record.
Text salaryValue(Context& run, const Text& employee, const TemplateField& field) {
    // O_CNSHSL is given nothing but the run, so the employee goes in through run.EMP and the
    // salary is read back from run.HSL.
    run.EMP = run.cached<VisibleEmployees>().find(employee);
    if (!BRISO::O_CNSHSL(run)) return {};
    const auto TNM = run.find<KAVEL::TNM>(run.HSL.TIPO_NOM);
    const Picture amount = "@N_15.2";
    if (field.describingField == "SLRHOR") return amount.format(hourlySalary(run.HSL, TNM));
    if (field.describingField == "SLRDIA") return amount.format(quotient(run.HSL.SALARIO, TNM.DIAS_P));
    // Rounded to the nearest ten: 1234567 becomes 123456.7, then 123457, then 1234570.
    if (field.describingField == "SLRMES") return amount.format(rounded(monthlySalary(run.HSL, TNM) / 10, 0) * 10);
    return describingValue(run.HSL, field);
}

Text descriptionOf(Context& run, const Text& employee, const Text& code, const TemplateField& field) {
    using namespace KAVEL;
    static const auto codeTables =
        describers<ARE, OFI, TNM, CNM, TUR, HOR, REL, RSI, DPT, CCO, CTB, BCO, CIU, SEC, SCI, APT>();
    // HSL and EMP come before the code tables: a salary is found by the employee and not by the
    // code, and an employee is looked up among those the user may see.
    if (field.describingTable == "HSL") return salaryValue(run, employee, field);
    if (field.describingTable == "EMP") {
        const EMP named = run.cached<VisibleEmployees>().find(cut(code, 20));
        // An empty EMPLEADO marks the blank record that find returns for an unknown or hidden
        // employee.
        return named.EMPLEADO.empty() ? Text{} : describingValue(named, field);
    }
    const auto found = codeTables.find(field.describingTable);
    return found == codeTables.end() ? Text{} : found->second(run, code, field);
}

// With a factor of 1 and 8 hours a day, 20 hours are 2.5 days.
Decimal daysAbsent(Context& run, const Text& employee, Decimal hours) {
    const KAVEL::EMP EMP = run.cached<VisibleEmployees>().find(employee);
    return hours * Decimal{BRISO::O_FACTOR(run, EMP.JORNADA)} / Decimal{run.find<KAVEL::TNM>(EMP.TIPO_NOM).HRS_DIA};
}

// Holds what stays the same for a whole run: the table, the operation, the layout of its images
// and the template's fields. linesOf groups the history by employee, and valuesOf then works
// through the fields, and for each of them through that employee's changes.
class NoticeWriter {
public:
    // layout_ is built from table_, so table_ must stay declared before it. The operation is the
    // first character of the notice type: "2-Cambio" gives 2, a change.
    explicit NoticeWriter(Context& run)
        : run_{run}, table_{upper(run.GLO.ARCH_PRIM)},
          operation_{toInt(cut(run.GLO.TIP_BOLETA, 1))}, layout_{layoutOf(run, table_)}, fields_{templateFields(run)} {}

    std::vector<Text> linesOf(std::string_view history) {
        const GlobalFields& GLO = run_.GLO;
        // The records are views into `history`, which must outlive them; the lines returned own
        // their text.
        const auto records = readHistory(history, table_, [&](const Text& why) { run_.RRU.add(why); });
        std::vector<Text> lines;
        for (const auto& each : changesByEmployee(records, layout_.field("empleado"), operation_, GLO.F_D, GLO.F_H))
            if (run_.cached<VisibleEmployees>().contains(each.employee))
                lines.push_back(mergeLine(GLO, valuesOf(each)));
        return lines;
    }

private:
    /// Each column keeps the last value that is not blank.
    std::vector<Text> valuesOf(const EmployeeChanges& history) {
        const auto keep = [](Text& column, const Text& value) {
            if (!isBlank(value)) column = cut(value, valueWidth);
        };
        std::vector<Text> values;
        for (const TemplateField& field : fields_) {
            Text value, description;
            if (hasValidSide(field) && field.table == table_) {
                // The changes run from the oldest to the newest, so values of "100", blank and
                // "120" leave "120" in the column.
                for (const RowChange& change : history.changes) {
                    if (isAbsenceValue(field)) {
                        // Computed from hours and not read as a code, so it gets no description; a
                        // described field still gets its empty column below.
                        keep(value, absenceValue(field, history.employee, change));
                        continue;
                    }
                    const Text direct = directValue(field, change);
                    keep(value, direct);
                    if (field.isDescribed()) keep(description, descriptionOf(run_, history.employee, direct, field));
                }
            }
            // Pushed even when the field was refused or belongs to another table, so that each
            // line has the columns that headerLine announced.
            values.push_back(value);
            if (field.isDescribed()) values.push_back(description);
        }
        return values;
    }

    /// The user is told once of each field, not once for every record.
    bool hasValidSide(const TemplateField& field) {
        const Decimal side = Value{field.side}.number();
        if (side == 0 || side == 1) return true;
        if (refused_.insert(&field).second)
            run_.message("El Parámetro de Acción debe ser 1 o 0 ", "El Parámetro de Acción esta mal Definido",
                         Icon::Stop);
        return false;
    }

    std::string_view imageFor(const TemplateField& field, const RowChange& change) const {
        // An insertion or a deletion has a single image, kept in `after`, so the side matters only
        // for a change.
        if (operation_ != Operation::Change || field.side == "1") return change.after;
        return field.side == "0" ? change.before : std::string_view{};
    }

    Text directValue(const TemplateField& field, const RowChange& change) const {
        const ImageField stored = layout_.field(field.field);
        const bool mustDiffer = operation_ == Operation::Change && field.onlyIfChanged;
        // Letter case alone is no change: "Ventas" to "VENTAS" leaves the value empty. With no
        // image before, any value that is not empty counts as changed.
        if (mustDiffer && sameIgnoringCase(stored.in(change.before), stored.in(change.after))) return {};
        const Text value = stored.in(imageFor(field, change));
        return stored.isDate ? noticeDate(Value{value}.date(), field.dateForm) : value;
    }

    bool isAbsenceValue(const TemplateField& field) const {
        return table_ == "APE" && (field.field == "DIAS" || field.field == "F_TERMINACION");
    }

    Text absenceValue(const TemplateField& field, const Text& employee, const RowChange& change) const {
        const std::string_view image = imageFor(field, change);
        const auto hours = Decimal::parse(layout_.field("horas").in(image));
        if (!hours) return {};
        const Decimal days = daysAbsent(run_, employee, *hours);
        if (field.field == "DIAS") return days.rounded(4).plain();
        // Only whole days are added: 2.5 days from the 10th give the 12th. An absence without a
        // start date has no end date either.
        const Date start = Value{layout_.field("f_ini").in(image)}.date();
        return start ? noticeDate(Value{days.truncated() + start.number()}.date(), field.dateForm) : Text{};
    }

    Context& run_;
    const Text table_;
    const Operation operation_;
    const ImageLayout layout_;
    const std::vector<TemplateField> fields_;
    // Keyed by address, which holds because fields_ is const and its elements never move.
    std::set<const TemplateField*> refused_;
};

void appendNotices(Context& run) {
    const Path history = historyFile(run), merge = mergeFile(run);
    if (!fileExists(history)) throw Failure::captioned("Archivo no encontrado " + run.GLO.ARH_EXP, {});
    // A new file would lack its header line.
    if (std::error_code ignored; !std::filesystem::exists(merge, ignored)) throw fileFailure("abrir", merge, ENOENT);

    // All lines are ready before the merge file is opened, so a failure while reading the history
    // adds nothing to it. The temporary bytes last until linesOf has returned.
    const std::vector<Text> lines = NoticeWriter{run}.linesOf(readFile(history));
    OutputFile file{merge, OutputFile::Mode::Append};
    for (const Text& line : lines) file.writeLine(line);
    file.close();
    run.desktop.wrote(merge);
    run.message("El Proceso de Generación ya termino ", "Generación del Archivo Plano", Icon::Halt);
}

} // namespace
} // namespace plov::variables

void plov::GRAV::TXT(Context& run) {
    run.desktop.entered("GRAV:TXT");
    run.forget();
    attempt(run.desktop, "Grav:Txt", [&] { variables::appendNotices(run); });
}

PLOV_EXPORT(GRAV, TXT)
