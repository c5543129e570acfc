// A finished report page: marks on a sheet, measured in thousandths of an inch from its top left corner.
#pragma once

#include "runtime/files.h"

#include <cstdint>
#include <functional>

namespace plov {

struct Paper {
    int width = 8500;
    int height = 11000;
    bool operator==(const Paper&) const = default;
};

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

enum class Align : std::uint8_t { Left, Center, Right };

/// One line of text, centred vertically in its box. Whoever draws it narrows a text that is wider than the box:
/// it is never cut and never leaves the box.
struct TextMark {
    Box box;
    Text text;
    float size = 8; ///< in points
    Align align = Align::Left;
    bool bold = false;
    Text withoutSeparators; ///< of a number, drawn in place of `text` when `dropsSeparators` says so
};

/// A number keeps its thousands separators and is narrowed to its box, down to this share of its width.
constexpr double narrowestWithSeparators = 0.7;

/// Whether a drawer that measures the mark's text `width` wide, in the mark's type, draws `withoutSeparators` in its
/// place, narrowed as far as it must be. Every drawer of a page asks this, so that all of them show the same digits.
bool dropsSeparators(const TextMark& mark, double width);

/// A thin line from the box's top left to its bottom right corner.
struct RuleMark {
    Box box;
};

/// A picture file, fitted into the box's top left without distortion. One that cannot be read is left out.
struct ImageMark {
    Box box;
    Text file;
};

struct Page {
    Paper paper;
    Text typeface = "Arial";
    std::uint32_t colour = 0; ///< of all text, 0xRRGGBB
    bool italic = false;
    std::vector<TextMark> texts; ///< in reading order
    std::vector<RuleMark> rules;
    std::vector<ImageMark> images;
};

void writePage(const Page& page, const Path& file);

/// Throws a Failure when the file is missing or damaged.
Page readPage(const Path& file);

/// The width of a text in Arial, in thousandths of an inch.
int textWidth(TextView text, float size, bool bold = false);

/// Draws page files. Safe across threads; every fault throws a Failure.
class Printer {
public:
    /// Called before each page with the number already done; it may throw to stop the job.
    using Progress = std::function<void(std::size_t done)>;

    struct Job {
        Text title;
        std::vector<Path> pages;
        Progress progress = [](std::size_t) {};
    };

    virtual ~Printer() = default;

    /// The system's printers, the default one first.
    virtual std::vector<Text> devices() = 0;

    /// A blank device is the default printer. Pages are turned and fitted to the printer's paper.
    virtual void print(const Job& job, const Text& device, int copies) = 0;

    virtual void writePdf(const Job& job, const Path& file) = 0;

    /// A picture file as rows of 0xRRGGBB pixels on white, at most `maxSide` a side; empty when it cannot be read.
    virtual std::vector<std::vector<std::uint32_t>> pixels(const Path& picture, int maxSide) = 0;
};

} // namespace plov
