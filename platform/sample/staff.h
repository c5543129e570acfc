// The people of the sample company. All that is true of one follows from the employee's number.
#pragma once

#include "sample/dice.h"
#include "sample/organisation.h"

#include <ranges>

namespace plov::sample {

inline constexpr double partTimeFactor = 0.5;

/// The salary factor of instructors, who are paid by subject.
inline constexpr const char* subjectSalary = "ASIGNATURAS";
inline constexpr double subjectFactor = 1.1;

/// The agreement of every additional contract.
inline constexpr const char* trainingAgreement = "C03";

struct Person {
    int number = 0;
    KAVEL::EMP EMP;
    std::vector<KAVEL::HSL> salaries; ///< oldest first
    Text agreement;
    bool hasAdditionalContract = false;

    /// Of someone who left and was hired again.
    std::optional<KAVEL::EMR> earlierEmployment;

    /// When the employee came from `formerCostCentre`; no date for those who never moved.
    Date transferred;
    Text formerCostCentre;

    /// True for one person in every `people`; `which` tells apart traits that are equally common.
    bool oneIn(int people, int which) const { return number % people == which; }

    Dice dice(TextView subject) const { return {subject, number}; }
    bool isTerminated() const { return EMP.ESTADO == "R"; }
    bool isIntegral() const { return EMP.OFICIO == manager.code; }
    bool isUnionised() const { return EMP.REL_SINDICAL == "01"; }
    double workingDayFactor() const { return EMP.JORNADA == "M" ? partTimeFactor : 1; }

    /// The termination date, the end of the contract or the end of 2024, whichever comes first.
    Date lastDay() const;

    /// For full time.
    double monthlySalary(Date day) const;

    /// A row that names the employee, and where the employee worked on that day.
    template <KAVEL::Record R>
    R rowOn(Date day) const;
};

/// Numbers 1 to `employees` are the active employees of the main payroll. The monthly payroll follows, and then those
/// who have left.
class Staff {
public:
    explicit Staff(int employees);

    /// Each is made up when reached, so that a large company never has to fit in memory.
    auto everyone() const {
        return std::views::iota(1, active_ + monthly_ + terminated_ + 1) |
               std::views::transform([this](int number) { return person(number); });
    }

    /// Those who have rows in the secondary tables: everyone, unless the company is large.
    const std::vector<Person>& detailed() const { return detailed_; }

    bool isLarge() const { return active_ > largestDetailed; }

private:
    static constexpr int largestDetailed = 2000;

    Person person(int number) const;

    int active_, monthly_, terminated_;
    std::vector<Person> detailed_;
};

template <KAVEL::Record R>
R Person::rowOn(Date day) const {
    R row;
    row.EMPLEADO = EMP.EMPLEADO;
    row.TIPO_NOM = EMP.TIPO_NOM;
    row.CLASE_NOM = EMP.CLASE_NOM;
    if constexpr (requires { row.CCOSTO; }) {
        assignCostCentre(row, day < transferred ? formerCostCentre : EMP.CCOSTO);
        row.OFICIO = EMP.OFICIO;
        row.UBICACION = EMP.UBICACION;
        row.GRUPO = EMP.GRUPO;
        row.SUBGRUPO = EMP.SUBGRUPO;
        row.NIVEL = EMP.NIVEL;
        row.SUC_CIA = EMP.SUC_CIA;
        row.SECCION = EMP.SECCION;
        row.CLASE_EMP = EMP.CLASE_EMP;
        row.REL_LABORAL = EMP.REL_LABORAL;
        row.REL_SINDICAL = EMP.REL_SINDICAL;
    }
    if constexpr (requires { row.DIVISION; }) {
        row.DIVISION = EMP.DIVISION;
        row.SUBDIVISION = EMP.SUBDIVISION;
        row.PROYECTO = EMP.PROYECTO;
    }
    if constexpr (requires { row.TP_CONTR; }) row.TP_CONTR = EMP.TP_CONTR;
    if constexpr (requires { row.CDG_CCF; }) row.CDG_CCF = EMP.CDG_CCF;
    return row;
}

} // namespace plov::sample
