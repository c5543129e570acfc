/*
 * Looks up a guide page in a table compiled into the program and shows it in a help window. Topics
 * are tried in order and the first that names a page wins; when none does, the page "informes"
 * opens.
 */
#include "siblings/tornis.h"

#include <algorithm>

namespace plov::TORNIS {
namespace {

struct GuidePage {
    TextView topic;
    TextView markdown;
};

constexpr GuidePage pages[] = {
#include "guide_pages.inc"
};

const GuidePage* findPage(TextView topic) {
    // "PLOV:WINPLANILLA" is looked up as "PLOV_WINPLANILLA"; letter case does not count on either
    // side.
    const Text name = upper(replaceAll(trim(topic), ":", "_"));
    const auto* found = std::ranges::find(pages, name, [](const GuidePage& page) { return upper(page.topic); });
    return found != std::end(pages) ? found : nullptr;
}

const GuidePage& pageOn(const std::vector<Text>& topics) {
    for (const Text& topic : topics)
        if (const GuidePage* page = findPage(topic)) return *page;
    // The table must hold this page, as the result is dereferenced unchecked.
    return *findPage("informes");
}

/// Alt+F11 on a page of the guide turns it to the first page.
void showPage(Desktop& desktop, const GuidePage& page) {
    Text markdown{page.markdown};
    Window help{
        desktop,
        "Ayuda",
        {{custom(ControlKind::Document, "AYUDA", markdown)}, buttonBar({closeButton("?Close", "Cerrar").asDefault()})}};
    help.setGuide(Text{firstGuidePage},
                  [&](const std::vector<Text>&) { markdown = findPage(firstGuidePage)->markdown; });
    help.show();
}

} // namespace

GuideReader guideReader(Desktop& desktop) {
    // The reader keeps a reference, so the desktop must outlive it.
    return [&desktop](const std::vector<Text>& topics) { showPage(desktop, pageOn(topics)); };
}

} // namespace plov::TORNIS
