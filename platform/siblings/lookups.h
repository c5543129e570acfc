// The lookup lists: one window with a search box, configured for each table.
#pragma once

#include "dictionary/context.h"

namespace plov {

struct LookupList {
    struct Shown {
        Text column, heading;
    };

    /// A column that must hold a given value.
    struct Scope {
        Text column;
        Text value;
        enum Match { Exactly, InAnyCase, UnlessBlank } match = Exactly;
    };

    Text title;
    Text table; ///< has a primary key
    Text code;  ///< the column that an entry takes from the chosen row
    std::vector<Shown> columns;
    std::function<std::vector<Scope>(const Context&)> scope;
};

/// Shows the list from the key that the table's buffer holds. True when a row was chosen, which is then in the buffer.
/// With Request::View nothing can be chosen.
bool chooseRow(Context& run, const LookupList& list, Request request);

/// `chooseRow`, starting at `code` and copying the choice into it.
bool chooseCode(Context& run, const LookupList& list, Text& code, Request request);

/// Reads the list's row with that code into the table's buffer. False when there is none.
bool fetchCode(Context& run, const LookupList& list, const Text& code);

// clang-format off
namespace COMUN { extern const LookupList BRWCCF, BRWOFI, BRWREL, BRWRSI; }
namespace GAL { extern const LookupList BRWAGC, BRWASO, BRWFNC, SLCCPT, SLCEMP, SLCLGJCOL; }
namespace HOS { extern const LookupList BRWHOR, BRWTUR, BRWVEP; }
namespace JIV { extern const LookupList BRWTET; }
namespace JIVRO { extern const LookupList BRWRFM; }
namespace PEX { extern const LookupList BRWESS; }
namespace RUF { extern const LookupList BRWCTB; }
namespace SEDRI { extern const LookupList SLCCNVAB; }

/// The groupings, with a row for each datum, which is left in `run.AGD`.
namespace GAL { extern const LookupList BRWAGR; }

/// The employees of the payroll GLO.TIPO_NOM, CLASE_NOM, when there is one.
namespace GAL { extern const LookupList SLCEMPN; }

/// The banks have a row for each branch, which is left in `run.BCU`.
namespace XIRPA { extern const LookupList BRWBCO, BRWFPF_G; }

/// The code list GLO.INDICEMTD.
namespace COMUN { extern const LookupList BRWMTD; }

/// The templates of the kind GLO.TIPOPLT, or all when that is blank.
namespace NUV { extern const LookupList BRWPLT; }

/// The periods are those of the payroll GLO.TIPO_NOM, CLASE_NOM, when there is one.
namespace NOM { extern const LookupList SLCNOM, SLCCPRN, SLCENVG; }

/// The values of the dimension in `run.DTR`: those of the user's company, or the shared ones.
namespace WOBEL { extern const LookupList BRWDTX, BRWDTS; }
// clang-format on

} // namespace plov
