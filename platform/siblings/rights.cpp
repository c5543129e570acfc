/*
 * Loads the signed-in user's data into the run and answers what that user may do. `signIn` must
 * come first, because the later checks read the user and group that it stores in `run.ZUL`. DER
 * holds the rights of a group over a whole process, and SCC those over a single control.
 */
#include "siblings/tornis.h"

#include "siblings/briso.h"

namespace plov::TORNIS {

void signIn(Context& run, const Text& user) {
    const auto USR = run.find<KAVEL::USR>(user);
    const auto CIA = run.find<KAVEL::CIA>(USR.COMPANIA);
    run.ZUL.USUARIO = run.GLO.USUARIO = user;
    run.ZUL.GRUPO = USR.GRUPO;
    run.GLO.CIAUSR = USR.COMPANIA;
    run.ZUL.CNFOPCION = PLOV_VERSION;
    run.ZUL.LOGO = CIA.LOGO;
    run.ZUL.PATHHIS = (run.path(BRISO::LEERVSV(run, "Zul:PathHis")) / "").string();
    run.GLO.EMPRESA = CIA.EMPRESA;
    run.GLO.NIT = CIA.NIT;
    run.GLO.TRCINDICECIA = CIA.INDICE_CIA;
    run.GLO.ACTIVAEMPRESTRUC = CIA.ACTIVA_ESTRUCTURA != 0;
    run.GLO.CIA_TRC_D = USR.CIA_D;
    run.GLO.CIA_TRC_H = USR.CIA_H;
}

bool O_VERIFI(Context& run, const Text& key) {
    KAVEL::DER granted;
    KAVEL::DER row;
    const Statement ofUser{"SELECT DER.* FROM DER JOIN USR ON USR.GRUPO = DER.GRUPO WHERE USR.USUARIO = $1 "
                           "ORDER BY DER.PROCESO",
                           {run.ZUL.USUARIO}};
    // An exact process beats "*" in whatever order they come: "*" is taken only while nothing is
    // granted, and an exact row replaces it. With rows "*" and "ZUL045", the key "zul045" gets the
    // second.
    for (const auto& DER : run.read(row, ofUser))
        if (sameIgnoringCase(DER.PROCESO, key) || (DER.PROCESO == "*" && granted.PROCESO.empty())) granted = DER;

    run.ZUL.A_ADI = granted.A_ADI != 0;
    run.ZUL.A_MOD = granted.A_MOD != 0;
    run.ZUL.A_BOR = granted.A_BOR != 0;
    run.ZUL.A_VERONLY = granted.A_VERONLY != 0;
    if (granted.EJECUTA == 0)
        run.message("El usuario " + run.ZUL.USUARIO + " no tiene derecho a ejecutar " + key, "Acceso denegado");
    return granted.EJECUTA != 0;
}

// Looks at all groups, so true does not mean that the user's own group is restricted.
bool LEERSPR(Context& run, const Text& key) {
    return run.read({"SELECT 1 FROM SCC WHERE UPPER(PROCESO) = $1", {upper(key)}}, "SCC").next();
}

KAVEL::SCC LEERSCC(Context& run, const Text& key, const Text& label) {
    return LEERSCC(run, key, label, run.ZUL.GRUPO);
}

KAVEL::SCC LEERSCC(Context& run, const Text& key, const Text& label, const Text& group) {
    KAVEL::SCC row;
    const Statement ofGroup{"SELECT * FROM SCC WHERE UPPER(PROCESO) = $1 AND GRUPO = $2 ORDER BY PROCESO, CONTROL",
                            {upper(key), group}};
    // Labels are compared here, ignoring case. Without a match the record is blank, which callers
    // can tell by its empty CONTROL.
    for (const auto& SCC : run.read(row, ofGroup))
        if (sameIgnoringCase(SCC.CONTROL, label)) return SCC;
    return {};
}

} // namespace plov::TORNIS
