/*
 * Plays scripts against small windows built here and checks what reached the bound variables, what
 * the transcript recorded, or how a bad script was refused. Tests that use fill show the same form
 * each time. Its controls write into the fixture's fields, so a value left by one script is still
 * there when the next one runs in the same test.
 */
#include "dictionary/context.h"
#include "support/scenario.h"

namespace plov {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Playing : public Scenario {
protected:
    void form(Context& run) {
        Window window{run.desktop, "Ficha"};
        const auto places = [] { return ListRows{{"01", "Cali"}, {"02", "Santa Marta"}, {"03", "Cali"}}; };
        const auto ask = [&] {
            if (confirm(run.desktop, "¿Seguro?", "")) run.message("Hecho|del todo");
        };
        window.add(
            {{prompt("Nombre:"), entry("GLO:NOMBRE", "@s8", name)},
             {prompt("Nombre completo:"), entry("GLO:COMPLETO", "@s30", fullName)},
             {dropList("GLO:CLASE", {"Por días", "Por horas"}, kind), checkBox("GLO:SALTO", "&Salto", pageBreak)},
             {entry("GLO:OCULTO", "@s8", name).shownWhen([] { return false; })},
             {list("?Lista", {{"Código"}, {"Ciudad"}}, places, place)},
             buttonBar({button("?Ask", "&Preguntar", ask),
                        button("?Off", "Apagado", {}).enabledWhen([] { return false; }),
                        button("?Fail", "Fallar", [] { throw Failure{"Sin disco"}; })})});
        window.show();
    }

    // A script has to close what it opens, because ending with a window still open is itself a
    // failure. The outcome tests true on success, and its failure text is then empty.
    Outcome fill(TextView script) {
        return tryWithContext([&](Context& run) { form(run); }, script);
    }

    Text name = "antes", fullName, kind;
    bool pageBreak = false;
    int place = 0;
};
INSTANTIATE_TEST_SUITE_P(, Playing, testing::Values(Dialect::Sqlite), dialectName);

// Names match without regard to case, and a prompt's colon or a label's ampersand is left out. The
// script also mixes both line endings, and its quoted "#" stays text while the one after the
// quotes starts a comment.
TEST_P(Playing, FillsControlsNamedByFieldLabelTextOrPrompt) {
    EXPECT_EQ(fill("# Una ficha\r\n"
                   "set glo:nombre Peñaranda Ruiz\r\n"
                   "set Nombre completo \"Calle 5 # 10\" # la dirección\n"
                   "set \"?GLO:CLASE\" Por horas\n"
                   "press salto\n"
                   "pick 03 Cali\n"
                   "close")
                  .failure,
              "");
    // The picture @s8 keeps eight characters, with ñ counted as one.
    EXPECT_EQ(name, "Peñarand");
    EXPECT_EQ(fullName, "Calle 5 # 10");
    EXPECT_EQ(kind, "Por horas");
    EXPECT_TRUE(pageBreak);
    // The position counts from zero, so the third row gives 2.
    EXPECT_EQ(place, 2);

    // Continues from the state above: a set without a value clears the field, and a second press
    // turns the check box off again. Two rows hold Cali, and the first one wins.
    EXPECT_TRUE(fill("set Nombre\npress Salto\npick Cali\nclose"));
    EXPECT_EQ(name, "");
    EXPECT_FALSE(pageBreak);
    EXPECT_EQ(place, 0);
}

TEST_P(Playing, AcknowledgesNoticesButWaitsAtQuestions) {
    // The first round presses OK on the notice. The last one leaves it open, and the close that
    // follows still reaches the form.
    EXPECT_TRUE(fill("press Preguntar\npress Sí\npress OK\n"
                     "press Preguntar\npress Cancelar\n"
                     "press Preguntar\npress Sí\nclose"));
    EXPECT_THAT(transcript(), ElementsAre("window Ficha", "message ¿Seguro?", "message Hecho del todo",
                                          "message ¿Seguro?", "message ¿Seguro?", "message Hecho del todo"));
}

TEST_P(Playing, FailsAtWhatAPersonCouldNotDo) {
    const std::pair<const char*, const char*> cases[]{
        {"\nset GLO:OCULTO x", "script:2: el control GLO:OCULTO está oculto"},
        {"press Apagado", "script:1: el control Apagado está deshabilitado"},
        {"press Nada", "script:1: no hay control Nada en \"Ficha\""},
        {"set GLO:CLASE Por meses", "no está entre las opciones"},
        {"set Salto si", "1 o 0"},
        {"pick Santa", "no tiene la fila Santa"},
        {"key F13", "tecla desconocida"},
        {"close\nclose", "script:2: no hay ninguna ventana abierta"},
        {"press Preguntar", "termina con la ventana \"¿Seguro?\" abierta"},
        {"press Fallar", "mensaje de error: Sin disco"},
        {"open PLOV:NADA", "no se puede abrir"},
        {"open PLOV:INIT", "no se puede abrir"},
        {"open PLOV:CALCULAR", "no se puede abrir"},
        {"open PLOV:GENRPTANUAL", "no se puede abrir"},
        {"close\nsaltar", "script:2: paso no válido"},
    };
    for (const auto& [script, failure] : cases) EXPECT_THAT(fill(script).failure, HasSubstr(failure)) << script;
    EXPECT_TRUE(fill("close"));
}

TEST_P(Playing, OpensOnlyAFileThatOneOfTheDialogsMasksShows) {
    std::optional<Text> chosen;
    const auto open = [&](Context& run) {
        chosen = chooseFile(run.desktop, WindowView::Role::OpenFile, "Buscar", {},
                            {"Historicos (*.his)", "Libros (*.xls *.xlsx)"});
    };
    // Masks ignore case and are tried on names with a folder too. The second filter holds two
    // masks, parted by a space.
    for (const Text file : {"a.HIS", "c:\\datos\\b.his", "d.XLSX", "e.xls"}) {
        withContext(open, "set ARCHIVO " + file + "\npress Aceptar");
        EXPECT_EQ(chosen, file);
    }
    for (const Text file : {"a.his.txt", "his", "e.xlsm"})
        EXPECT_THAT(tryWithContext(open, "set ARCHIVO " + file).failure, HasSubstr("no aparece con ningún filtro"))
            << file;

    // "*.*" means every file, also one without an extension.
    const auto openAny = [&](Context& run) {
        chosen =
            chooseFile(run.desktop, WindowView::Role::OpenFile, "Buscar", {}, {"Historicos (*.his)", "Todos (*.*)"});
    };
    for (const Text file : {"cambios", "m.txt", "a.his.txt"}) {
        withContext(openAny, "set ARCHIVO " + file + "\npress Aceptar");
        EXPECT_EQ(chosen, file);
    }
}

TEST_P(Playing, AStepGoesToTheNewestThreadThatHasTheControl) {
    Text other;
    const auto both = [&](Context& run) {
        // Started before the form, whose show returns only once its window is closed.
        run.session.start([&](Context& second) {
            Window{second.desktop, "Otra", {{entry("GLO:NOMBRE", "@s8", other)}}}.show();
        });
        form(run);
    };
    // The first set goes to the newer window, while the press reaches the older one, which alone
    // has that check box. The first close still ends the newer window, so the second set lands in
    // the form.
    withContext(both, "set GLO:NOMBRE nueva\npress Salto\nclose\nset GLO:NOMBRE vieja\nclose");
    EXPECT_EQ(other, "nueva");
    EXPECT_EQ(name, "vieja");
    EXPECT_TRUE(pageBreak);
}

TEST_P(Playing, OnlyPressCancelStopsAProgressWindow) {
    bool finished = false;
    const auto work = [&](Context& run) {
        Window progress{run.desktop, "Trabajando", {{closeButton("?Cancel", "Cancelar")}}};
        progress.setRole(WindowView::Role::Progress);
        finished = progress.poll();
        confirm(run.desktop, "¿Otra vez?", "");
    };
    // The question that follows has a button of the same label, so this step passes over the
    // progress window and answers the question. The poll then returns true. Naming the control as
    // Cancel, as below, is what stops the work.
    withContext(work, "press Cancelar");
    EXPECT_TRUE(finished);
    withContext(work, "press Cancel\npress Cancelar");
    EXPECT_FALSE(finished);
}

} // namespace
} // namespace plov
