/*
 * Declares the printer that lists installed devices, prints jobs, writes them as PDF and turns
 * pictures into pixels.
 */
#pragma once

#include "runtime/page.h"

namespace plov {

class QtPrinter final : public Printer {
public:
    std::vector<Text> devices() override;
    void print(const Job& job, const Text& device, int copies) override;
    void writePdf(const Job& job, const Path& file) override;
    std::vector<std::vector<std::uint32_t>> pixels(const Path& picture, int maxSide) override;
};

} // namespace plov
