/*
 * Builds the text of the merge file from the template in GLO.PROCESO_GEN. Rows of PLX are parsed
 * into TemplateField objects; headerLine names their columns, and mergeLine quotes and joins the
 * values that a caller gathers for the same fields. A described field takes two columns, so the
 * caller must test isDescribed just as headerLine does, or the values shift against their
 * captions. Both kinds of line end with the two optional dates and the notice type, in that order.
 */
#include "variables/notice_template.h"

#include "common/query.h"
#include "variables/record_image.h"

namespace plov::variables {
namespace {

// A quote inside the value is doubled: 5" tubo becomes "5"" tubo".
Text inQuotes(TextView value) {
    return '"' + replaceAll(trimRight(value), "\"", "\"\"") + '"';
}

Text documentName(Context& run) {
    const auto PLT = run.find<KAVEL::PLT>(run.GLO.PROCESO_GEN);
    return PLT.DIRECTORIO + PLT.DOCUMENTO;
}

Text headerLine(Context& run) {
    std::vector<Text> captions;
    for (const TemplateField& each : templateFields(run)) {
        captions.push_back(each.name);
        if (each.isDescribed())
            captions.push_back(each.caption);
        else if (each.asksDescription)
            run.message("Falta llenar parametros para obtener la descripción de: " + each.name,
                        "Faltan Parametros para la descripción ");
    }
    if (run.GLO.INC_FEC) captions.insert(captions.end(), {run.GLO.ENC_FECH_D, run.GLO.ENC_FECH_H});
    captions.emplace_back("Tipo de Boleta");
    // Captions are quoted only where a comma or a quote would break the line, unlike the values of
    // mergeLine, which are always quoted.
    for (Text& caption : captions)
        if (caption.find_first_of(",\"") != Text::npos) caption = inQuotes(caption);
    return join(captions, ",");
}

} // namespace

TemplateField::TemplateField(const KAVEL::PLX& PLX) : name{PLX.CAMPO} {
    const std::vector<Text> arguments = argumentsOf(PLX.FUNCION, 9);
    table = upper(arguments[0]);
    field = upper(arguments[1]);
    onlyIfChanged = Value{arguments[2]}.number() == 1;
    side = arguments[3];
    asksDescription = Value{arguments[4]}.number() == 1;
    caption = arguments[5];
    describingTable = upper(arguments[6]);
    describingField = upper(arguments[7]);
    dateForm = arguments[8];
}

std::vector<KAVEL::PLX> templateRows(Context& run) {
    std::vector<KAVEL::PLX> rows;
    for (const auto& PLX : select(run, run.PLX, {.where = {equals("PLX.PLANTILLA", run.GLO.PROCESO_GEN)}}))
        rows.push_back(PLX);
    return rows;
}

std::vector<TemplateField> templateFields(Context& run) {
    const std::vector<KAVEL::PLX> rows = templateRows(run);
    return std::vector<TemplateField>(rows.begin(), rows.end());
}

Path documentFile(Context& run) {
    return run.path(documentName(run));
}

Path mergeFile(Context& run) {
    return run.path(documentName(run) + BRISO::LEERVSV(run, "Rufal:ExtDocto", ".TXT"));
}

Path historyFile(const Context& run) {
    const Text& written = run.GLO.ARH_EXP;
    // The folder and the name are joined as they stand, so PATHHIS must end with its separator.
    return run.path(written.find_first_of("/\\") == Text::npos ? run.ZUL.PATHHIS + written : written);
}

void startMergeFile(Context& run) {
    // Built before the file is opened, so that a failure while reading the template comes first.
    const Text header = headerLine(run);
    OutputFile file{mergeFile(run)};
    file.writeLine(header);
    file.close();
}

Text mergeLine(const GlobalFields& GLO, std::vector<Text> values) {
    if (GLO.INC_FEC)
        values.insert(values.end(), {noticeDate(GLO.F_D, GLO.FOR_FECH), noticeDate(GLO.F_H, GLO.FOR_FECH)});
    // "2-Cambio" gives "Cambio". Without a dash, npos + 1 wraps to 0 and the whole text is kept.
    values.push_back(GLO.TIP_BOLETA.substr(GLO.TIP_BOLETA.find('-') + 1));
    for (Text& value : values) value = inQuotes(value);
    return join(values, ",");
}

Text noticeDate(Date date, TextView form) {
    const Picture picture = form.starts_with('1')   ? "@d12"
                            : form.starts_with('3') ? "@d10"
                            : form.starts_with('4') ? "@d10-"
                                                    : "@d10.";
    return picture.show(date);
}

} // namespace plov::variables
