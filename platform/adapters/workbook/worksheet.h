#pragma once

#include "runtime/workbook.h"
#include "workbook/xml_part.h"

#include <map>

namespace plov {

/// The cells of one sheet of an existing workbook.
class Worksheet {
public:
    Worksheet(ZipArchive& archive, const Text& entry);

    void set(CellPosition position, const Value& value);
    bool lostAFormula() const { return lostAFormula_; }
    void putInto(ZipArchive& archive);

private:
    struct Range {
        CellPosition first, last;
    };

    void indexRow(pugi::xml_node row, int number);
    pugi::xml_node rowAt(int number);
    pugi::xml_node cellAt(CellPosition position);
    void unshareFormula(pugi::xml_node formula, CellPosition home);

    Path file_;
    XmlPart part_;
    pugi::xml_node data_;
    std::map<int, pugi::xml_node> rows_;
    std::vector<pugi::xml_node> columns_;
    std::multimap<Text, pugi::xml_node> sharingCells_; ///< by the number of their shared formula
    std::vector<Range> arrays_;                        ///< filled by one formula each
    int lastColumn_ = 1;
    bool lostAFormula_ = false;
};

/// Drops the stored results of a sheet's formulas, so that no program shows a total from before the workbook was
/// filled. False when it had none.
bool forgetResults(const XmlPart& sheet);

} // namespace plov
