/*
 * Shows two windows that return a choice to their caller: one for where a report goes and one for
 * a date. The destination window works on its own copy of the print settings and hands it back to
 * the run only when the user accepts. The calendar needs no state beyond its call.
 */
#include "runtime/page.h"
#include "siblings/tornis.h"

#include <algorithm>

namespace plov::TORNIS {
namespace {

class DestinationDialog : public Window {
public:
    explicit DestinationDialog(Context& run) : Window{run.desktop, "Destino del Informe"}, run_{run}, ZUL{run.ZUL} {
        const std::vector<Text> devices = run.platform.printer.devices();
        // A remembered printer that is no longer installed gives way to the first one on the list,
        // or to a blank when there is none.
        if (std::ranges::find(devices, ZUL.GENPRINT) == devices.end())
            ZUL.GENPRINT = devices.empty() ? "" : devices.front();
        if (isBlank(ZUL.DESTINO)) ZUL.DESTINO = "Pantalla";
        // The file name is proposed afresh from PROCESO each time. A colon cannot stand in a
        // Windows file name, so "Rpt:Nomina" becomes "Rpt_Nomina".
        ZUL.TMPFILE = (run.platform.documentsFolder / replaceAll(ZUL.PROCESO, ":", "_")).string();

        const Condition ownFont = [this] { return ZUL.SLCFONT; };
        // FONTSTYLE carries weight and slant in one number: "Negrita cursiva" is 700 plus this
        // value.
        constexpr int italic = UserFields::italicStyle;
        // The condition on the printer list keeps its own flag, because `devices` is gone once the
        // constructor returns.
        add({{prompt("&Destino :"),
              dropList("ZUL:DESTINO", {"Pantalla", "Disco", "Archivo", "MetaFile", "Email"}, ZUL.DESTINO),
              display("AYUDA", "", hint_)},
             Row{prompt("&Archivo :"), entry("ZUL:TMPFILE", "@s", ZUL.TMPFILE),
                 button("?Browse", "...", [this] { browse(); })}
                 .enabledWhen([this] { return needsFile(); }),
             {prompt("&Impresora :"),
              dropList("ZUL:GENPRINT", {devices.begin(), devices.end()}, ZUL.GENPRINT)
                  .enabledWhen([any = !devices.empty()] { return any; }),
              prompt("Copias :"), spin("ZUL:NCOPIAS", 1, 99, ZUL.NCOPIAS)},
             {checkBox("ZUL:LANDSCAPE", "Hoja &horizontal", ZUL.LANDSCAPE),
              checkBox("ZUL:SLCFONT", "Otra &letra", ZUL.SLCFONT)},
             Row{prompt("Letra :"), dropList("ZUL:TYPEFACE", {"Arial", "Times New Roman", "Courier New"}, ZUL.TYPEFACE),
                 spin("ZUL:FONTSIZE", 5, 14, ZUL.FONTSIZE),
                 dropList(
                     "ZUL:FONTSTYLE",
                     {{"Normal", 400}, {"Negrita", 700}, {"Cursiva", 400 + italic}, {"Negrita cursiva", 700 + italic}},
                     ZUL.FONTSTYLE),
                 dropList("ZUL:FONTCOLOR", {{"Negro", 0}, {"Azul", 0x000080}, {"Verde", 0x006400}, {"Rojo", 0x8B0000}},
                          ZUL.FONTCOLOR)}
                 .enabledWhen(ownFont),
             buttonBar(
                 {button("?Ok", "Aceptar", [this] { accept(); }).asDefault(), closeButton("?Cancel", "Cancelar")})});
        // Gives the hint its first text; later ones come from TakeAccepted.
        describe();
        setGuide("destino");
    }

private:
    void TakeAccepted(const Control& /*control*/) override { describe(); }

    // Any destination not named here, "Pantalla" among them, gets the last text.
    void describe() {
        hint_ = ZUL.DESTINO == "Disco"      ? "Documento PDF (.pdf)"
                : ZUL.DESTINO == "Archivo"  ? "Texto separado por comas (.vut)"
                : ZUL.DESTINO == "MetaFile" ? "Una imagen por página (.wmf)"
                : ZUL.DESTINO == "Email"    ? "PDF por correo electrónico"
                                            : "Vista previa e impresora";
    }

    // Even "Email" asks for a file name; only the screen does without.
    bool needsFile() const { return ZUL.DESTINO != "Pantalla"; }

    // When the user cancels the choice, the name stays as it was.
    void browse() {
        if (const auto path =
                chooseFile(run_.desktop, WindowView::Role::SaveFile, "Archivo del Informe", ZUL.TMPFILE, {}))
            ZUL.TMPFILE = *path;
    }

    // A path that ends in a folder has no file name and is refused: the window stays open, with
    // the field selected and the run's settings untouched.
    void accept() {
        if (needsFile() && !run_.path(ZUL.TMPFILE).has_filename()) {
            run_.message("Indique el nombre del archivo", "Atencion");
            return select("ZUL:TMPFILE");
        }
        run_.ZUL = ZUL;
        close();
    }

    Context& run_;
    UserFields ZUL; // a copy, so that "Cancelar" changes nothing
    Text hint_;
};

} // namespace

bool O_GETDEV(Context& run) {
    return DestinationDialog{run}.show() == Response::Completed;
}

// A blank date opens the calendar on today, but cancelling still returns the date as it came in,
// blank included.
Date O_CALENDAR(Context& run, Date date) {
    Date picked = date ? date : run.today();
    Window picker{run.desktop, "Calendario"};
    // Shared by the calendar itself and the accept button. It may refer to the local window,
    // because show() ends before this function does.
    const Handler accept = [&] { picker.close(); };
    picker.add({{custom(ControlKind::Calendar, "FECHA", picked).onActivated(accept)},
                buttonBar({button("?Ok", "Aceptar", accept).asDefault(), closeButton("?Cancel", "Cancelar")})});
    return picker.show() == Response::Completed ? picked : date;
}

} // namespace plov::TORNIS
