#include "siblings/tornis.h"

#include "runtime/page.h"

namespace plov::TORNIS {

void CONTEOPAGINAS(const Path& page, std::size_t count, std::size_t number) {
    // Few reports carry the mark, and looking for its bytes is much cheaper than taking the page apart.
    if (readFile(page).find(pageCountMark) == std::string::npos) return;
    Page stamped = readPage(page);
    const Text stamp = concat("Pagina ", number, " de ", count);
    for (TextMark& mark : stamped.texts) mark.text = replaceAll(mark.text, pageCountMark, stamp);
    writePage(stamped, page);
}

} // namespace plov::TORNIS
