// The window of the change notice: from a history file to the merge file of a word processor's document.
#include "common/query.h"
#include "frame/logged_run.h"
#include "frame/procedure_window.h"
#include "variables/notice_template.h"
#include "variables/procedures.h"

namespace plov::variables {
namespace {

void startEditor(Context& run) {
    if (!run.fetch(run.PLT, run.GLO.PROCESO_GEN)) throw Failure::captioned("Politica no encontrada", {});
    // The row that next() reads lands in run.VSY, from which EDITOR is taken below.
    select(run, run.VSY, {.stop = {"{error} {driver}", false}}).next();
    // Windows launch calls report an error by a code up to 32; success is anything above.
    constexpr int lastErrorCode = 32;
    if (const int code = run.desktop.launch(documentFile(run), run.VSY.EDITOR); code <= lastErrorCode)
        throw Failure::captioned(concat("Error de Ejecución del Editor : ", code, " ", launchFailure(code)), {});
}

// The controls edit the fields of GLO in place, and startMergeFile, GRAV::TXT and startEditor
// later read their input from there. Only the listed template rows and the highlighted row belong
// to the window itself.
class NoticeWindow : public ProcedureWindow {
public:
    explicit NoticeWindow(Context& context)
        : ProcedureWindow{
              context,
              {.key = "Grav:WinBolCam",
               .title = "Boleta de Cambio",
               .secured = {"?glo:proceso_gen", "?CallLookup", "?glo:enc_fech_d", "?glo:enc_fech_h", "?glo:f_d",
                           "?Button8", "?glo:f_h", "?Button9", "?glo:arh_exp", "?LookupFile", "?Button6", "?Close"}}} {}

private:
    Rows controls() override {
        const auto withDates = [this] { return GLO.INC_FEC; };
        // noticeDate decides by the digit in front, so it must stay if a choice is reworded. The
        // empty choice gives the same form as 2.
        const std::vector<Choice> dateForms{"1-aaammdd", "2-aaaa.mm.dd", "3-aaaa/mm/dd", "4-aaaa-mm-dd", ""};
        const std::vector<ListColumn> fieldColumns{{"Nombre del Campo", 20}, {"Descripcion", 30}, {"Función", 50}};
        return {
            {prompt("Tipo de Boleta : "),
             dropList("GLO:TIP_BOLETA", {"1-Ingreso", "2-Cambio", "3-Borrado"}, GLO.TIP_BOLETA)},
            prompt("Proceso :") + codeEntry("GLO:PROCESO_GEN", "@s8", GLO.PROCESO_GEN, NUV::BRWPLT, "?CallLookup",
                                            [this] { loadTemplate(); }),
            checkBox("GLO:EXTRWORD", " Interface Word ?", GLO.EXTRWORD),
            checkBox("GLO:DELETE", " Borrar Archivo Anterior ?  ", GLO.DELETE),
            checkBox("GLO:INC_FEC", " Incluye Fecha del Cambio en el Encabezado ?", GLO.INC_FEC).onAccepted([this] {
                resetDateCaptions();
            }),
            Row{prompt("Formato de las Fechas :"), dropList("GLO:FOR_FECH", dateForms, GLO.FOR_FECH)}.shownWhen(
                withDates),
            Row{prompt("Encabezado Fecha Desde :"), entry("GLO:ENC_FECH_D", "@s20", GLO.ENC_FECH_D)}.shownWhen(
                withDates),
            Row{prompt("Encabezado Fecha  Hasta :"), entry("GLO:ENC_FECH_H", "@s20", GLO.ENC_FECH_H)}.shownWhen(
                withDates),
            prompt("FECHA DE BUSQUEDA"),
            prompt("Desde :") + dateEntry("GLO:F_D", GLO.F_D, "?Button8"),
            prompt("Hasta :") + dateEntry("GLO:F_H", GLO.F_H, "?Button9"),
            {prompt("Archivo Historico : "), entry("GLO:ARH_EXP", "@s", GLO.ARH_EXP),
             button("?LookupFile", "...", [this] { chooseHistoryFile(); })},
            list(
                "?QPC", fieldColumns, [this] { return QPC; }, highlighted_)
                .shownWhen([this] { return !QPC.empty(); }),
            buttonBar({button("?Button6", "&Generación", [this] { generate(); }), closeButton("?Close", "&Salir")}),
        };
    }

    // The order counts at the end: PROCESO_GEN has to be set before loadTemplate, which lists the
    // rows of that template. When there is no template of type DOCUMENTO, PROCESO_GEN keeps what
    // it held before.
    void Init() override {
        GLO.TIP_BOLETA = "2-Cambio";
        GLO.FOR_FECH = "1-aaammdd";
        GLO.EXTRWORD = false;
        GLO.DELETE = GLO.INC_FEC = GLO.FECHAS = true;
        GLO.TIPOPLT.clear();
        resetDateCaptions();
        if (plov::select(run, run.PLT, {.where = {equals("UPPER(PLT.TIPO)", "DOCUMENTO")}}).next())
            GLO.PROCESO_GEN = run.PLT.PLANTILLA;
        loadTemplate();
    }

    void resetDateCaptions() {
        GLO.ENC_FECH_D = "Fecha Desde";
        GLO.ENC_FECH_H = "Fecha Hasta";
    }

    void loadTemplate() {
        // Choosing a template also replaces the history file by a search pattern, so a file named
        // earlier has to be chosen again.
        GLO.ARH_EXP = run.ZUL.PATHHIS + "*.HIS";
        QPC.clear();
        for (const auto& PLX : templateRows(run)) QPC.push_back({PLX.CAMPO, PLX.DESCRIPCION, PLX.FUNCION});
        // The new list may be shorter than the old one, so the highlight goes back to the first
        // row.
        highlighted_ = 0;
    }

    void chooseHistoryFile() {
        const Path named = historyFile(run);
        // A name that is no existing file, such as the pattern set by loadTemplate, opens the
        // dialog in its folder instead.
        const Path start = fileExists(named) ? named : named.parent_path();
        // A dialog that returns no file leaves ARH_EXP as it was.
        GLO.ARH_EXP = chooseFile(run.desktop, WindowView::Role::OpenFile, "Buscar Historicos", start.string(),
                                 {"Historicos (*.his)", "Todos (*.*)"})
                          .value_or(GLO.ARH_EXP);
    }

    void generate() {
        // The date captions are required only when the dates get columns of their own.
        const bool lacksCaption = GLO.INC_FEC && (isBlank(GLO.ENC_FECH_D) || isBlank(GLO.ENC_FECH_H));
        if (isBlank(GLO.ARH_EXP) || !GLO.F_D || !GLO.F_H || lacksCaption)
            return refuse("Debe Indicar Campos de Pantalla ", "GLO:ARH_EXP", "Revise", Icon::Exclamation);
        // NoticeWriter takes the table whose records it reads from ARCH_PRIM, so this must come
        // before GRAV::TXT.
        GLO.ARCH_PRIM = run.find<KAVEL::PLT>(GLO.PROCESO_GEN).PRIMARIO;
        // The header must be in place before GRAV::TXT appends to the file. Without DELETE the new
        // lines follow those of earlier runs, under the header already there, and GRAV::TXT fails
        // if the merge file does not exist.
        if (GLO.DELETE) startMergeFile(run);
        withProcessLog(run, processLine(run, "Boleta de Cambio "), [this] { GRAV::TXT(run); });
        if (GLO.EXTRWORD) startEditor(run);
    }

    ListRows QPC;
    int highlighted_ = 0;
};

} // namespace
} // namespace plov::variables

void plov::GRAV::WINBOLCAM(Context& run) {
    variables::NoticeWindow{run}.Run();
}

PLOV_EXPORT(GRAV, WINBOLCAM)
