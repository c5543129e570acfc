// A rule of a report definition.
// Sources: platform/runtime/evaluator.cpp
// Options: -max_len=200 -dict=tests/fuzz/evaluator.dict
#include "runtime/evaluator.h"

#include <cstdint>

using namespace plov;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    evaluate(Text(data, data + size), [](TextView name) -> std::optional<Value> {
        if (name == "T") return "Peña";
        if (name == "N") return 1e27;
        if (name == "D") return Date::of(2024, 2, 29);
        return std::nullopt;
    }).value.text();
    return 0;
}
