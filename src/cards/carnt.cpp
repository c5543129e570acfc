// The card format "Carnt": plain cards of the usual wallet size, eight to a sheet, with lines to cut along.
#include "common/employees.h"
#include "common/payroll.h"
#include "frame/report.h"

#include <utility>

namespace plov {
namespace {

// In thousandths of an inch.
constexpr int cardWidth = 3370, cardHeight = 2125, gap = 250, leftMargin = 755, topMargin = 875, padding = 150;
// Eight cards, two across, make four rows.
constexpr int across = 2, perSheet = 8;

struct Card : PrintLine {
    // Takes its data from run.EMP, so it must be built after next() has read the employee.
    explicit Card(Context& run)
        : company{run.GLO.EMPRESA}, name{fullName(run.EMP, 50)}, employee{run.EMP.EMPLEADO},
          document{run.EMP.DOCTO_IDENT}, job{cut(run.find<KAVEL::OFI>(run.EMP.OFICIO).DESCRIPCION, 50)} {}

    Text company, name, employee, document, job;
};

ReportLayout layout() {
    // The printed area repeats the constants as digits: 2 * 3370 + 250 = 6990 wide and 4 * 2125 +
    // 3 * 250 = 9250 high. Change them together.
    return {.geometry = "#REPORT,AT(755,875,6990,9250),PAPER(PAPER:LETTER)#DETAIL,AT(,,3370,2125)",
            .preprinted = true,
            .header = {.title = "Carnets"},
            .textFile = {.fields = {&Card::company, &Card::name, &Card::employee, &Card::document, &Card::job}}};
}

// A box without height gives a horizontal line, one without width a vertical line.
Cell edge(Box box) {
    Cell line = rule();
    line.box = box;
    return line;
}

// `position` runs from 0 to 7, row by row. Position 5 is column 1, row 2, so x = 755 + 3620 = 4375
// and y = 875 + 2 * 2375 = 5625.
void draw(const Card& card, int position, Band& sheet) {
    const int x = leftMargin + position % across * (cardWidth + gap);
    const int y = topMargin + position / across * (cardHeight + gap);
    const auto row = [&](const Text& text, int down) {
        return Cell{text}.centered().at(x + padding, y + down, cardWidth - 2 * padding);
    };
    sheet.insert(sheet.end(), {edge({x, y, cardWidth, 0}), edge({x, y + cardHeight, cardWidth, 0}),
                               edge({x, y, 0, cardHeight}), edge({x + cardWidth, y, 0, cardHeight}),
                               edge({x, y + 500, cardWidth, 0}), row(card.company, 170).bold(1.25),
                               row(card.name, 750).bold(1.25), row("Código: " + card.employee, 1150),
                               row("Documento: " + card.document, 1370), row(card.job, 1700).bold()});
}

void printCards(Context& run) {
    Report report{run, {.key = "Plov:Carnt"}};
    report.body([&] {
        report.open(layout());
        Band sheet;
        int position = 0;
        for (auto employees = select(run, run.EMP, chosenEmployees(run.GLO)); employees.next();) {
            const Card card{run};
            report.writeTextLine(card);
            draw(card, position, sheet);
            position = (position + 1) % perSheet;
            // Back at 0, the sheet is full. The exchange empties it as it is printed; otherwise
            // its cards would appear again on the next one.
            if (position == 0) report.printOnly(PrintLine{}, std::exchange(sheet, {}));
        }
        // Nine employees leave one card for a second sheet; eight leave none, so no blank sheet
        // follows.
        if (!sheet.empty()) report.printOnly(PrintLine{}, sheet);
    });
}

} // namespace
} // namespace plov

// C linkage keeps the name plain, so that the cards window can find it: the code "Carnt" in
// capitals, plus "_F".
extern "C" void CARNT_F(plov::Context* run) {
    plov::printCards(*run);
}
