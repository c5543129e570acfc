// The pay of one period, split by where it was posted.
#pragma once

#include "registers/register.h"

namespace plov::registers {

/// Whom movement paid, and where it was charged. A register tells only some of these apart; the rest stay blank.
struct Posting {
    Text EMPLEADO, CONVENIO;
    int CNSEMPZ = 0;
    Text CCOSTO, DPTO, DIVISION, PROYECTO;

    static Posting of(const KAVEL::MLQ& MLQ);

    /// The same employee, agreement and contract, without the place.
    Posting payee() const { return {EMPLEADO, CONVENIO, CNSEMPZ}; }

    auto operator<=>(const Posting&) const = default;
};

/// The columns of MLQ that tell one contract of an employee from another.
inline const Text contractColumns = "MLQ.EMPLEADO,MLQ.CONVENIO,MLQ.CNSEMPZ";

/// The movement of the period on screen that meets `condition`.
Query periodMovement(const GlobalFields& GLO, const Text& condition = {});

class PostedPay {
public:
    /// Reads the whole period in one statement. `postingColumns` are those of MLQ that tell postings apart.
    PostedPay(const Register& sheet, const Text& postingColumns);

    /// The settlement base of a concept grouping over that posting's own movement.
    double base(const Posting& posting, const Text& grouping, BRISO::Measure measure) const;

    /// Values the line's columns from that posting's own movement.
    void value(Line& line, const Posting& posting) const;

    /// The total of the register's columns over all postings of the same payee.
    Decimal wholeTotal(const Posting& posting) const;

private:
    struct Row {
        Text CONCEPTO;
        double VALOR, HORAS;
    };

    Decimal sum(const std::vector<Row>& rows, const Text& grouping, BRISO::Measure measure, bool traced) const;

    const Register& sheet_;
    std::map<Posting, std::vector<Row>> rows_;
};

} // namespace plov::registers
