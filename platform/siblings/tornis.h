// TORNIS, the application's system functions: rights, destinations, mail, the date picker and the export dialog.
#pragma once

#include "dictionary/context.h"
#include "runtime/table_export.h"

namespace plov::TORNIS {

/// Sets the user's and the company's shared fields. A user whom the database does not know has no rights.
void signIn(Context& run, const Text& user);

/// Whether the user may run the procedure; sets the rights flags of ZUL, and tells the user of a refusal.
bool O_VERIFI(Context& run, const Text& key);

/// Whether any control rights are defined for the procedure.
bool LEERSPR(Context& run, const Text& key);

/// The rights of the user's group on one control; a blank record when it has none.
KAVEL::SCC LEERSCC(Context& run, const Text& key, const Text& label);

/// Likewise, for any group.
KAVEL::SCC LEERSCC(Context& run, const Text& key, const Text& label, const Text& group);

/// The rights window: sets a group's rights on those controls of the procedure in ZUL.PROCESO.
void ZUL045(Context& run, const std::vector<Text>& ZULQUEUECTL);

/// The guide's first page, which tells what is where.
inline constexpr TextView firstGuidePage = "README";

/// What Alt+F11 shows on this desktop. A topic is a page's name or a rights key ("PLOV:WINPLANILLA"); with no page on
/// any of them it shows the page on reports in general.
GuideReader guideReader(Desktop& desktop);

/// The destination dialog: sets ZUL.DESTINO, GENPRINT, TMPFILE, NCOPIAS and the appearance. False when cancelled.
bool O_GETDEV(Context& run);

/// What a page carries in place of its number until the pages have been counted.
inline constexpr TextView pageCountMark = "Pagina xxxxx de xxxxx";

/// Fills `pageCountMark` in a page file.
void CONTEOPAGINAS(const Path& page, std::size_t count, std::size_t number);

/// Asks for the recipient and mails the pages as one PDF.
void O_ENVIARMAIL(Context& run, const Text& title, const std::vector<Path>& pages);

/// The date picker. Cancelled, it answers the date it was given.
Date O_CALENDAR(Context& run, Date date);

/// The export dialog. Q holds, in this order: the column numbers, each followed by ","; the separator of the ASCII
/// format; the language; "", "1", ""; the column count; the formats, each followed by "|"; "REPORT".
/// `path` is the file name offered, without its extension.
void WINEXPEXCEL(Context& run, const std::vector<ExportColumn>& QHL, ExportRows& QDAT, const std::vector<Text>& Q,
                 const Text& title, const Path& path);

} // namespace plov::TORNIS
