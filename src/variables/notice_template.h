// The template of a change notice: its fields, and the merge file that they are the columns of.
#pragma once

#include "dictionary/context.h"

namespace plov::variables {

/// A row of PLX, with the arguments of its function text.
struct TemplateField {
    explicit TemplateField(const KAVEL::PLX& PLX);

    /// Whether a column with a description follows the field's own.
    bool isDescribed() const {
        return asksDescription && !isBlank(caption) && !isBlank(describingTable) && !isBlank(describingField);
    }

    Text name;
    Text table, field;
    bool onlyIfChanged;
    Text side; ///< of a change: "0" is the value before it, "1" the value after
    bool asksDescription;
    Text caption, describingTable, describingField;
    Text dateForm;
};

/// Of the template GLO.PROCESO_GEN, in order.
std::vector<KAVEL::PLX> templateRows(Context& run);
std::vector<TemplateField> templateFields(Context& run);

/// The word processor's document, and the merge file that it reads.
Path documentFile(Context& run);
Path mergeFile(Context& run);

/// GLO.ARH_EXP; a name without a folder lies in the history folder.
Path historyFile(const Context& run);

/// Starts the merge file anew with its header line.
void startMergeFile(Context& run);

/// A line of the merge file: the values of the fields' columns, and after them what every line ends with.
Text mergeLine(const GlobalFields& GLO, std::vector<Text> values);

/// By the first character of `form`: 1 yyyymmdd, 3 yyyy/mm/dd, 4 yyyy-mm-dd, else yyyy.mm.dd. No date is empty.
Text noticeDate(Date date, TextView form);

} // namespace plov::variables
