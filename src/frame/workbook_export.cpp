/*
 * Reads employees or movement, gathers neighbouring rows with equal break values into a group, and
 * writes one spreadsheet line for each group. The constructor pairs definition rows with their
 * contents; writeLines then reads the source table and passes each row to take, which closes and
 * opens groups. Descriptive cells are filled when a group starts, sums when its line is written.
 * The definition's rows and the EXCEL object are held by reference for the whole run.
 */
#include "frame/workbook_export.h"

#include "frame/breaks.h"
#include "frame/classification.h"
#include "frame/workbook_cells.h"
#include "frame/workbook_columns.h"

#include <algorithm>
#include <utility>

namespace plov::workbook {
namespace {

class Export {
public:
    Export(Context& run, const Definition& definition, EXCEL& excel)
        : run_{run}, title_{definition.LGJ.TITULO}, excel_{excel}, values_{run, definition.columns, trace_},
          firstRow_{std::clamp(toInt(definition.LGJ.FILA_INICIAL), 1, CellPosition::lastRow + 1)} {
        // Numbers the value columns in the order of the rows, so definition.columns must come from
        // the same rows in the same order. A row that gives neither a content nor a value column
        // gets no cell, nor does a value column beyond those loaded.
        std::size_t slot = 0;
        for (const KAVEL::CRG& CRG : definition.rows) {
            if (CellContent content = contentOf(run, CRG))
                cells_.push_back({CRG, std::move(content)});
            else if (isValueColumn(CRG) && slot < definition.columns.size())
                cells_.push_back({CRG, {}, slot++});
        }
        // A cell that names another source's table must not show what an earlier run left there.
        run.MLQ = {};
        run.PTLQ = {};
        run.ACU = {};
        run.NVN = {};
    }

    int writeLines() {
        if (table_ == "EMP")
            readEmployees();
        else
            readMovement();
        // take writes a group only when the next one begins, so the last is still open here.
        // Without a single row there is no group and the result is 0.
        if (group_) {
            WriteGroupLine();
            traceBreak(group_->breakValue, true);
        }
        return lines_;
    }

private:
    struct Cell {
        const KAVEL::CRG& CRG;
        CellContent content; ///< empty for a value column
        std::size_t slot = 0;
        Value value;
    };

    /// Of the group's first row.
    struct Group {
        Text breakValue, employee, costCentre, postedCostCentre;
    };

    void readEmployees() {
        const GlobalFields& GLO = run_.GLO;
        const Text unclassified = GLO.PORAPELL ? "EMP.APELLIDO" : "EMP.EMPLEADO";
        const Query query{.where = {GLO.FILTRADO},
                          .order = isBlank(GLO.FILTRADO) ? unclassified : GLO.ORDEN,
                          .stop = {"{error} {driver} {sql}"}};
        // Needed before the first row, as take compares rows by the break fields set here.
        BuildBreakExpression(sqlOf(run_, "EMP", query));
        for (const auto& EMP : select(run_, run_.EMP, query)) take({.employee = EMP.EMPLEADO});
    }

    void readMovement() {
        const Text named = table_ == "ACU" || table_ == "NVN" ? ' ' + table_ : "";
        MovementSource source{run_,
                              {.states = RowStates::Ordinary,
                               .valuedWhen = ValuedWhen::IsSInAnyCase,
                               .stop = {"{error}" + named + " {driver} {sql}"}}};
        BuildBreakExpression(source.statement());
        while (const Movement* row = source.next()) take(*row);
    }

    void BuildBreakExpression(const Text& statement) {
        trace_.either("Exportacion a excel de ", run_.GLO.INFORME, " titulo ", title_);
        trace_.either(" Loc:SelecT ", statement);
        breakFields_ = classificationOrder(run_.GLO.QCL);
        trace_.full(" Campos de Rompimientos loc:rpmto ", breakExpression());
        // Set after the trace above, which therefore shows an empty expression when nothing was
        // classified. Each unbroken run of rows of one employee then makes a line.
        if (breakFields_.empty()) breakFields_ = table_ + ".EMPLEADO";
    }

    // For traces only: "EMP.CCOSTO,EMP.EMPLEADO" is shown as "EMP:CCOSTO&EMP:EMPLEADO".
    Text breakExpression() const { return replaceAll(replaceAll(breakFields_, ",", "&"), ".", ":"); }

    void traceBreak(const Text& breakValue, bool done) const {
        trace_.either(" Despues del Rompimiento ROMPMTO1-", breakValue, "-loc:rpmto ", breakExpression(), " Done# ",
                      int{done});
    }

    void take(const Movement& row) {
        const Text breakValue = valueOfFields(run_, breakFields_);
        if (trace_.full) trace_.full(" ROMPMTO0 el next-", breakValue, "-loc:rpmto ", breakExpression());
        if (!group_) {
            trace_.either(" ROMPMTO1 el primero-", breakValue, "-loc:rpmto ", breakExpression());
            startGroup(breakValue);
        } else if (breakValue != group_->breakValue) {
            // Break values A, A, B write the line of A at the third row. This must come before
            // startGroup, which overwrites the cells and clears the sums. A value that returns
            // later opens a new group and gets another line.
            WriteGroupLine();
            traceBreak(breakValue, false);
            startGroup(breakValue);
        }
        values_.AccumulateRow(row);
    }

    /// A line describes its group's first row. For time entries and events the row's cost centre stands for the
    /// employee's.
    void startGroup(const Text& breakValue) {
        Text& costCentre = run_.EMP.CCOSTO;
        // Put aside because the contents below look at the records in `run` and have to find the
        // row's cost centre there.
        const Text own = costCentre;
        if (table_ == "PTLQ") costCentre = run_.PTLQ.CCOSTO;
        if (table_ == "NVN") costCentre = run_.NVN.CCOSTO;
        for (Cell& cell : cells_)
            if (cell.content) cell.value = cell.content();
        // exchange gives the group the cost centre that the cells saw and puts the employee's own
        // back, before AccumulateRow uses the record.
        group_ = {breakValue, run_.EMP.EMPLEADO, std::exchange(costCentre, own), run_.MLQ.CCOSTO};
        values_.ResetColumnValues(breakValue);
    }

    void WriteGroupLine() {
        // With firstRow_ at 5 the first line goes to row 000005 and the next to 000006; a cell in
        // column B is then "B000005".
        const Text row = format(firstRow_ + lines_++, "@n06");
        for (Cell& cell : cells_) {
            const Text reference = trim(cell.CRG.COLUMNA) + row;
            // Taken only now, when the group's last row has been added.
            if (!cell.content) cell.value = values_.V_COL()[cell.slot].VLRAGR;
            if (trace_.either) traceCell(cell, reference);
            excel_.SELECCIONAR(reference);
            excel_.ASIGNAR(cell.value);
        }
    }

    void traceCell(const Cell& cell, const Text& reference) const {
        if (!cell.content)
            trace_.either(" Por agrupacion CELDA ", reference, " EMPLEADO ", group_->employee, " posvector# ",
                          cell.slot + 1, " AgrCpt[Ix#] ", fixedWidth(cell.CRG.AGRUPACION, 4), " VlrAgr[posvector#] ",
                          cell.value, " Frase ", cell.value, " Reglon ", cell.CRG.RENGLON);
        trace_.either(" VA PARA LA CELDA ", reference, " EL DATO ", cell.value, " EMPLEADO ", group_->employee,
                      " CRG.RENGLON ", cell.CRG.RENGLON, " clip(Rompmto1) ", group_->breakValue, " EMP:CCOSTO ",
                      group_->costCentre, " MLQ:CCOSTO ", group_->postedCostCentre);
    }

    Context& run_;
    // Declared before values_, which keeps a reference to it: members are constructed in the order
    // of declaration.
    const Traces trace_{run_};
    const Text table_ = sourceTable(run_.GLO);
    const Text title_;
    EXCEL& excel_;
    GroupValues values_;
    const int firstRow_;
    std::vector<Cell> cells_;
    Text breakFields_;
    std::optional<Group> group_;
    int lines_ = 0;
};

} // namespace

Text sourceTable(const GlobalFields& GLO) {
    return readsEmployees(GLO) ? "EMP" : movementTable(GLO.TIP_DAT);
}

int ExportGroups(Context& run, const Definition& definition, EXCEL& excel) {
    return Export{run, definition, excel}.writeLines();
}

} // namespace plov::workbook
