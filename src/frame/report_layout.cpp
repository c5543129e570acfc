/*
 * Turns a report's own description into the page that the band engine prints. pageLayoutOf settles
 * paper, orientation, font and body in every case, and adds logo, masthead and notes unless the
 * report is a preprinted form. Logo and company name are functions of the printed line, so that
 * they can follow a company break, while user, date and time are read once, when the layout is
 * built. The logo function keeps a reference to the Context, which must therefore outlive the
 * Layout.
 */
#include "frame/report_layout.h"

#include "siblings/tornis.h"

namespace plov {
namespace {

// Takes the two numbers after "PAPER:USER," up to the closing parenthesis:
// "PAPER:USER,8500,11000)" gives 8500 by 11000. Both must be there, as at() throws otherwise.
// Without that mark, "PAPER:LEGAL" gives 8500 by 14000 and anything else the default Paper.
Paper paperOf(const Text& geometry) {
    constexpr TextView userPaper = "PAPER:USER,";
    const std::size_t at = geometry.find(userPaper);
    if (at == Text::npos) return geometry.find("PAPER:LEGAL") == Text::npos ? Paper{} : Paper{8500, 14000};
    const std::vector<Text> sides = split(split(geometry.substr(at + userPaper.size()), ')').front(), ',');
    return {toInt(sides.at(0)), toInt(sides.at(1))};
}

// FONTSTYLE holds weight and slant in one number: the remainder by italicStyle is the weight, and
// reaching italicStyle means italic. So italicStyle + 400 is italic but not bold. fixedPitch
// counts only while SLCFONT is off.
Font fontOf(const UserFields& ZUL, bool fixedPitch) {
    if (!ZUL.SLCFONT) return fixedPitch ? Font{.typeface = "Courier New"} : Font{};
    return {.typeface = ZUL.TYPEFACE,
            .size = static_cast<float>(ZUL.FONTSIZE),
            .colour = static_cast<std::uint32_t>(ZUL.FONTCOLOR),
            .bold = ZUL.FONTSTYLE % UserFields::italicStyle >= 700,
            .italic = ZUL.FONTSTYLE >= UserFields::italicStyle};
}

/// That of the line's company break, else the one with which the report started.
Text ofCompany(const PrintLine& line, Text Company::*field, const Text& otherwise) {
    const auto* broken = dynamic_cast<const BreakLine*>(&line);
    return broken != nullptr && broken->company ? (*broken->company).*field : otherwise;
}

Source logoOf(const Context& run) {
    return [&run, own = run.ZUL.LOGO](const PrintLine& line) {
        for (const Text& file : {ofCompany(line, &Company::LOGO, own), Text{"BRENIX.JPG"}})
            if (fileExists(run.path(file))) return run.path(file).string();
        return Text{};
    };
}

Text referenceOf(const Text& key, const PageHeader& header) {
    return header.reference.empty() ? "Ref - " + key : header.reference;
}

Band mastheadOf(const Context& run, const Text& key, const PageHeader& header) {
    const GlobalFields& GLO = run.GLO;
    const Source company = [own = GLO.EMPRESA](const PrintLine& line) {
        return ofCompany(line, &Company::EMPRESA, own);
    };
    const Text user = cut(GLO.USUARIO, 12);
    // With signedUnderLogo the cells for maker, reference and user beside the logo stay in place
    // but empty; notesOf then prints the first two, and the masthead's last row the user.
    const bool besideLogo = !header.signedUnderLogo;
    return {field("@s100", company).bold(1.25).centered(),
            (header.countsPages ? Cell{Text{TORNIS::pageCountMark}} : pageNumber("@p" + header.pageLabel + " <<<#p"))
                .right(),
            newRow(),
            besideLogo ? header.maker : "",
            header.title.bold(1.25).centered(),
            header.besideTitle.beside(),
            Cell{"Fecha : " + dateText(GLO.FECHA)}.right(),
            newRow(),
            besideLogo ? referenceOf(key, header) : "",
            besideLogo ? user : "",
            (header.plainSubtitle ? header.subtitle : header.subtitle.bold()).centered(),
            Cell{header.timeLabel}.right(),
            format(GLO.HORA, "@t4."),
            newRow(),
            header.thirdTitle.centered(),
            Cell{besideLogo ? "" : user}.right()};
}

/// Under the masthead, and so under the logo.
Band notesOf(const Text& key, const PageHeader& header) {
    if (!header.signedUnderLogo) return header.notes;
    Band notes{header.maker, newRow(), referenceOf(key, header), newRow()};
    notes.insert(notes.end(), header.notes.begin(), header.notes.end());
    return notes;
}

} // namespace

Layout pageLayoutOf(const Context& run, const Text& key, const ReportLayout& layout) {
    // A layout that asks for landscape gets it even as a form; only the user's own setting is
    // ignored there.
    Layout page{.paper = paperOf(layout.geometry),
                // Turned, a form would lose the fields at its foot.
                .landscape = layout.landscape || (run.ZUL.LANDSCAPE && !layout.preprinted),
                .font = fontOf(run.ZUL, layout.fixedPitch),
                .body = layout.body};
    if (layout.preprinted) return page;
    page.logo = logoOf(run);
    page.masthead = mastheadOf(run, key, layout.header);
    page.notes = notesOf(key, layout.header);
    return page;
}

Text payrollNote(Context& run) {
    return payrollNote(run, run.GLO.TIPO_NOM, run.GLO.CLASE_NOM);
}

Text payrollNote(Context& run, const Text& type, const Text& payrollClass) {
    return concat("Nomina : ", type, " ", payrollClass, " ",
                  cut(run.find<KAVEL::NOM>(type, payrollClass).DESCRIPCION, 30));
}

} // namespace plov
