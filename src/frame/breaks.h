// What a line keeps of its break, and the steps that the break services share.
#pragma once

#include "dictionary/context.h"
#include "runtime/layout.h"

namespace plov {

struct Company {
    Text EMPRESA, NIT, LOGO;
};

/// A line with the break fields as the break service left them for it. It keeps its company too, so that lines may be
/// sorted before they are printed.
struct BreakLine : PrintLine {
    Text RPMTO, DESCPMTO, CAMRPMTO, STRING99;
    std::shared_ptr<const Company> company;

    void takeBreak(Context& run);
};

/// A new line with the break of the record in hand: call a break service first.
template <std::derived_from<BreakLine> Line>
Line breakLine(Context& run) {
    Line line;
    line.takeBreak(run);
    return line;
}

/// Which buffers a field expression reads.
enum class ReadFrom { NamedTables, Employee };

/// The values of a field expression ("EMP.Area", or several joined by ","), run together; blank when it names an
/// unknown field.
Text valueOfFields(Context& run, const Text& CAMPO, ReadFrom from = ReadFrom::NamedTables);

/// The company code of the record in hand: its value of the company dimension, else the user's company.
Text companyOfRecord(Context& run, ReadFrom from = ReadFrom::NamedTables);

/// If the level is the company dimension, puts the name, tax number and logo that `code` has into the shared fields.
void switchCompany(Context& run, const Classification& level, const Text& code);

} // namespace plov
