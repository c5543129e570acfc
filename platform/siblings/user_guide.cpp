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

const GuidePage* pageOn(TextView topic) {
    const auto* found = std::ranges::find(pages, upper(topic), [](const GuidePage& page) { return upper(page.topic); });
    return found != std::end(pages) ? found : pageOn("informes");
}

} // namespace

void O_TRAERTF(Context& run, const Text& topic) {
    Text markdown{pageOn(trim(topic))->markdown};
    Window{
        run.desktop,
        "Ayuda",
        {{custom(ControlKind::Document, "AYUDA", markdown)}, buttonBar({closeButton("?Close", "Cerrar").asDefault()})}}
        .show();
}

} // namespace plov::TORNIS
