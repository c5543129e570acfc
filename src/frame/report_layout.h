// A report as a value: its page, its text file and its export.
#pragma once

#include "frame/breaks.h"
#include "runtime/layout.h"

namespace plov {

/// Every page starts with the logo, the company, the page number, the date and time and the user. This is the rest.
struct PageHeader {
    Cell title{""};
    Cell besideTitle{""}; ///< on the title's line, right after it, in plain type
    Cell subtitle{""};
    bool plainSubtitle = false; ///< the subtitle in the body's type; else bold
    Cell thirdTitle{""};
    Text maker = "Sistema - Taluvent";
    Text reference; ///< "Ref - " and the rights key unless given
    Text pageLabel = "Pagina";
    Text timeLabel = "Hora :";
    bool countsPages = false;     ///< "Pagina 2 de 7"
    bool signedUnderLogo = false; ///< the maker and the reference under the logo, the user under the time
    Band notes;                   ///< further rows: the payroll, the period, the dates
};

/// A field of the text file. Without a picture a number is its plain text and a date its day number.
struct TextField {
    template <std::convertible_to<Source> From>
    TextField(From from) : source{std::move(from)} {}
    TextField(Picture writtenAs, Source from) : picture{std::move(writtenAs)}, source{std::move(from)} {}

    /// Keeps the blanks that fill its picture.
    TextField padded() const {
        TextField field = *this;
        field.isPadded = true;
        return field;
    }

    Picture picture;
    Source source;
    bool isPadded = false;
};

/// The file of the destination "Archivo": each field without trailing blanks and followed by the separator, unquoted.
struct TextLayout {
    std::vector<Text> heading;
    std::vector<TextField> fields;
    Text separator = ",";
};

/// What "Exportacion" offers; without columns the preview has no such button.
struct ExportLayout {
    Text title;
    std::vector<Column> columns;
};

struct ReportLayout {
    /// The first line of the page list (.wvu). Its PAPER is the report's paper.
    Text geometry;
    bool landscape = false;
    bool preprinted = false; ///< a form: no page header at all
    bool fixedPitch = false; ///< for lines whose fields stand at fixed positions; the user's own font still wins
    PageHeader header;
    Body body;
    TextLayout textFile;
    ExportLayout exported;
};

/// The layout for the band engine, with the user's font and orientation.
Layout pageLayoutOf(const Context& run, const Text& key, const ReportLayout& layout);

/// "Nomina :" with the chosen payroll and its description.
Text payrollNote(Context& run);
Text payrollNote(Context& run, const Text& type, const Text& payrollClass);

} // namespace plov
