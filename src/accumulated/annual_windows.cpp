// The two windows of the annual movement file: the selection, and the one that names the file and writes it.
#include "accumulated/annual_file.h"
#include "accumulated/procedures.h"
#include "frame/procedure_window.h"

namespace plov {
namespace {

using namespace accumulated;

// The selection lives in the shared GLO fields, where the file window and the reading of the
// movement find it; the kind alone is handed over as an argument.
class AnnualSelectionWindow : public ProcedureWindow {
public:
    explicit AnnualSelectionWindow(Context& context)
        : ProcedureWindow{context,
                          {.key = "Plov:WinPreNomAnual",
                           .title = "Movimiento Liquidado Anual",
                           .secured = {"?GLO:TIPO_NOM", "?GLO:CLASE_NOM", "?CallLookup:3", "?glo:desde",
                                       "?CallLookup:4", "?glo:hasta", "?CallLookup:5", "?glo:ano_d", "?glo:mes_d",
                                       "?CallLookup", "?Ok", "?Close"}}} {}

private:
    Rows controls() override {
        return {
            tab("Parametros"),
            {prompt("Tipo de Dato :"), dropList("GLO:TIP_DAT", {"Liquidacion", "Acumulados"}, GLO.TIP_DAT)},
            prompt("Nomina :") + payrollEntry("?CallLookup:3"),
            {prompt("Tipo de Informe :"), dropList("LOC:TIPO_INF", {{"Anual", "A"}, {"Ultimos 12 Meses", "U"}}, kind_)},
            prompt("Periodo :") + monthEntry(),
            prompt("Empleado :") + codeEntry("GLO:DESDE", "@s20", GLO.DESDE, GAL::SLCEMP, "?CallLookup:4") +
                codeEntry("GLO:HASTA", "@s20", GLO.HASTA, GAL::SLCEMP, "?CallLookup:5"),
            buttonBar({button("?Ok", "&Reporte", [this] { PLOV::GENRPTANUAL(run, kind_); }),
                       closeButton("?Close", "&Salir")}),
        };
    }

    void Init() override {
        // Clearing has to come first, because it blanks GLO.TIP_DAT too, and a blank there would
        // make the file come from the accumulated values.
        clearSelection();
        GLO.TIP_DAT = "Liquidacion";
    }

    // GLO outlives this window, so the selection is blanked again on the way out.
    void Kill() override { clearSelection(); }

    void clearSelection() {
        setPeriod(GLO, WhichPeriod::From, {});
        setPeriod(GLO, WhichPeriod::To, {});
        GLO.F_D = GLO.F_H = {};
        GLO.ANO = GLO.MES = GLO.TIPO_NOM = GLO.CLASE_NOM = GLO.TIP_DAT = GLO.DESDE = GLO.HASTA = {};
    }

    /// A year in which the payroll has no period opens the list.
    Row monthEntry() {
        // The list starts from the year and month on screen. When nothing is chosen, GLO stays as
        // it was; otherwise GLO.ANO and GLO.MES are set too, because the file window builds its
        // suggested name from them.
        const auto choose = [this] {
            run.CPR = {.ANO = GLO.ANO_D, .MES = GLO.MES_D};
            if (!lookUp(NOM::SLCCPRN)) return false;
            GLO.ANO = GLO.ANO_D = run.CPR.ANO;
            GLO.MES = GLO.MES_D = run.CPR.MES;
            return true;
        };
        // The controls keep this lambda after monthEntry has returned, so `choose` is captured by
        // value; a reference would dangle.
        const auto typed = [this, choose] {
            // The chain stops early for a blank year or one that the payroll has. The focus
            // returns to the field when the list is left without a choice.
            if (!isBlank(GLO.ANO_D) && !run.fetch(run.CPR, GLO.TIPO_NOM, GLO.CLASE_NOM, GLO.ANO_D) && !choose())
                select("GLO:ANO_D");
        };
        return {entry("GLO:ANO_D", "@s4", GLO.ANO_D).onAccepted(typed),
                entry("GLO:MES_D", "@s2", GLO.MES_D).shownWhen([this] { return kind_ != "A"; }),
                button("?CallLookup", "...", choose)};
    }

    Text kind_;
};

// Writes the file for the selection left in GLO. The progress display shares the key and title of
// the window.
class AnnualFileWindow : public ProcedureWindow {
public:
    // Trailing blanks in the kind do not count. A value other than "A", the empty one included,
    // means the twelve months that end with GLO.MES_D.
    AnnualFileWindow(Context& context, TextView kind)
        : ProcedureWindow{context,
                          {.key = key,
                           .title = title,
                           .secured = {"?CallLookup:2", "?LOC:AGRUP_CPT", "?LOC:RUTA", "?Ok", "?Close"}}},
          isCalendarYear_{trimRight(kind) == "A"} {}

private:
    static constexpr const char* key = "Plov:GenRptAnual";
    static constexpr const char* title = "Reporte";

    Rows controls() override {
        return {
            tab("Datos"),
            checkBox("LOC:IND_AGRUP", "Agrupcación para Retención en la Fuente ", marksGrouping_),
            (prompt("Agrupación de Conceptos :") +
             codeEntry("LOC:AGRUP_CPT", "@s20", grouping_, GAL::BRWAGC, "?CallLookup:2"))
                .shownWhen([this] { return marksGrouping_; }),
            {prompt("Nombre del Archivo :"), entry("LOC:RUTA", "@s255", path_)},
            buttonBar({button("?Ok", "&Generar", [this] { generate(); }), closeButton("?Close", "&Salir")}),
        };
    }

    // This is a suggestion: the user may edit the path before generate() reads it.
    void Init() override {
        const Text name = concat("ANUAL", GLO.ANO, GLO.MES, GLO.PRD, GLO.TIPO_NOM, GLO.CLASE_NOM, ".VUT");
        path_ = (run.platform.documentsFolder / name).string();
    }

    std::set<Text> markedConcepts() {
        std::set<Text> concepts;
        // With the box unticked nothing is marked, even if a grouping was entered before and is
        // still held in the hidden field.
        if (!marksGrouping_) return concepts;
        const Query members{.where = {equals("CAD.AGRUPACION", grouping_)}, .stop = {"CAD {driver}", false}};
        for (const auto& CAD : plov::select(run, run.CAD, members)) concepts.insert(CAD.CONCEPTO);
        return concepts;
    }

    void generate() {
        const int month = toInt(GLO.MES_D);
        // twelveMonthsTo relies on this check. Month 0 would give the whole previous year, and 13
        // would end in a month 13. A calendar year does not use the month, so it passes without
        // one.
        if (!isCalendarYear_ && (month < 1 || month > 12)) return refuse("Debe Indicar Campos de Pantalla ", "?Close");
        const AnnualPeriod period = isCalendarYear_ ? calendarYear(GLO.ANO_D) : twelveMonthsTo(toInt(GLO.ANO_D), month);

        const Path path = run.path(path_);
        // The work goes to a temporary path that replaceFile supplies, so a failure while reading
        // or writing happens before the callback has delivered a finished file.
        replaceFile(path, [&](const Path& temporary) {
            Progress progress{run, key, title};
            const AnnualMovement movement = readAnnualMovement(run, period, progress);
            if (movement.employees.empty()) run.message("No Existen Registros para Generar", title);
            OutputFile file{temporary};
            writeAnnualFile(run, file, period, movement, markedConcepts(), progress);
            // Closed inside the callback, so that the content is complete before replaceFile takes
            // over again.
            file.close();
        });
        // The desktop is told the final path, as the temporary one is of no use outside the
        // callback.
        run.desktop.wrote(path);
        close();
    }

    bool isCalendarYear_;
    bool marksGrouping_ = false;
    Text grouping_, path_;
};

} // namespace

void PLOV::WINPRENOMANUAL(Context& run) {
    AnnualSelectionWindow{run}.Run();
}

void PLOV::GENRPTANUAL(Context& run, TextView kind) {
    AnnualFileWindow{run, kind}.Run();
}

} // namespace plov

PLOV_EXPORT(PLOV, WINPRENOMANUAL)

extern "C" void PLOV_GENRPTANUAL(plov::Context* run, const char* kind) {
    // A text view must not be built from a null pointer, so null becomes the empty kind, which
    // selects the twelve months.
    plov::PLOV::GENRPTANUAL(*run, kind == nullptr ? "" : kind);
}
