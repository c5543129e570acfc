// Where people work and what they do.
#pragma once

#include "dictionary/tables.h"

#include <array>

namespace plov::sample {

struct Named {
    Text code, name;
};

/// A dimension of the administrative structure.
struct Dimension {
    Text kind, prompt;
    Text KAVEL::EMP::*field;
    std::vector<Named> values;
};

/// The ten dimensions in which an employee may have any value. Area, department and cost centre hang together.
const std::vector<Dimension>& freeDimensions();

/// A cost centre's code begins with that of its department, and that with the code of its area.
const std::vector<Named>& costCentres();

template <class Row>
void assignCostCentre(Row& row, TextView costCentre) {
    row.AREA = costCentre.substr(0, 1);
    row.DPTO = costCentre.substr(0, 2);
    row.CCOSTO = costCentre;
}

struct Job {
    const char* code;
    const char* name;
    int monthlySalary; ///< the lowest paid for it in 2024
};

inline constexpr Job manager{"GER", "Gerente de área", 17'000'000};
inline constexpr Job instructor{"INS", "Instructor técnico", 2'600'000};
inline constexpr std::array commonJobs{
    Job{"OPE", "Operario de producción", 1'300'000},
    Job{"EMQ", "Empacador", 1'300'000},
    Job{"BOD", "Auxiliar de bodega", 1'400'000},
    Job{"CON", "Conductor", 1'700'000},
    Job{"AUX", "Auxiliar administrativo", 1'800'000},
    Job{"MEC", "Técnico mecánico", 2'300'000},
    Job{"VEN", "Asesor comercial", 2'500'000},
    Job{"SUP", "Supervisor de línea", 3'400'000},
    Job{"ANA", "Analista", 4'200'000},
    Job{"ING", "Ingeniero de procesos", 6'000'000},
};

} // namespace plov::sample
