// A picture on the first line, and what someone types under it on the rest.
// Sources: platform/runtime/picture.cpp
// Options: -max_len=80
#include "runtime/picture.h"

#include <cstdint>
#include <stdexcept>

using namespace plov;

namespace {

void exercise(const Picture& picture, const Text& typed) {
    if (const auto value = picture.parse(typed)) picture.format(*value);
    for (const Value& value : {Value{typed}, Value{-1e27}, Value{0.5}, Value{Date{}}, Value{Date::of(9999, 12, 31)}})
        picture.format(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Text text(data, data + size);
    const std::size_t end = std::min(text.find('\n'), text.size());
    for (const char* usual : {"@s12", "@n-15.2b", "@n015", "@n12.", "@d6.", "@d12", "@t6", "@pPagina <<<#p"})
        exercise(usual, text);
    try {
        exercise(text.substr(0, end), text.substr(std::min(end + 1, text.size())));
    } catch (const std::invalid_argument&) {
        // An unknown picture.
    }
    return 0;
}
