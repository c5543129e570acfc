// BRISO, the application's settlement functions. What they read is cached for the run.
#pragma once

#include "dictionary/context.h"

namespace plov::BRISO {

/// A value as one complete SQL literal. Every value in a statement goes through here.
Text FNSQLFMT(const Value& value);

// A column compared with values, in which a text that holds only blanks is blank, whoever wrote it (`comparedWith`).

Text equals(const Text& column, const Value& value);

/// "Is not blank" is `differs(column, "")`.
Text differs(const Text& column, const Value& value);

/// The column holds one of `values`.
Text oneOf(const Text& column, const std::vector<Value>& values);

/// A system variable, by its identifier in any letter case; `fallback` when it is missing or blank.
Text LEERVSV(Context& run, TextView identifier, const Text& fallback = {});

/// The system variables whose list of procedures holds that rights key, in any letter case.
std::vector<KAVEL::VSV> O_LLENACOLAVSV(Context& run, const Text& key);

/// A variable of a concept, such as "Rpt:Especie"; blank when it is not set.
Text VARCPTGEN(Context& run, const Text& conceptCode, TextView variable);

/// The user's row restriction on a table, as a bracketed SQL condition; blank when there is none. An employee whom
/// the user may not see is hidden in every table, and so is a concept in the movement tables.
Text O_VERSELFSV(Context& run, const Text& table);

/// Only that part of it which hides employees.
Text employeeRestriction(Context& run, const Text& table);

/// The name of the structure dimension `kind` (in any letter case), with its definition left in `run.DTR`; blank when
/// the kind is no dimension.
Text VERDTR(Context& run, TextView kind);

/// A value of a structure dimension. The last three are those of a company, and may be blank.
struct StructureValue {
    Text DESCRIPCION, EMPRESA, NIT, LOGO;
};

/// From DTX for `company` when the dimension keeps its values by company, else from DTS; blank when the code has no
/// row, and none when the kind is no dimension.
std::optional<StructureValue> structureValue(Context& run, TextView kind, const Text& code, const Text& company);

/// An employee's salary rows, oldest first. Valid until the next call.
const std::vector<KAVEL::HSL>& salaryHistory(Context& run, const Text& employee);

/// Puts the salary row in force for `run.EMP` into `run.HSL`: the row numbered EMP.CNSHSL, else the latest on or before
/// EMP.F_ULT_SALAR. False, with the buffer cleared, when there is none.
bool O_CNSHSL(Context& run);

/// The factor of a working-day type; 1 for a blank or unknown one.
double O_FACTOR(Context& run, const Text& JORNADA);

/// The factor of a salary row; 1 for a blank or unknown code.
double O_FCTHSL(Context& run, const KAVEL::HSL& HSL);

/// A concept grouping's rows, by concept.
using Grouping = std::unordered_map<Text, KAVEL::CAD>;
const Grouping& groupingOf(Context& run, const Text& code);

/// Whether a posted row counts towards a settlement base: all do but those in state "1" or "5".
bool countsInBase(const KAVEL::MLQ& MLQ);

/// What an amount adds to a base: its percentage (0 gives 0), added for the sign "+" and subtracted for any other.
double weighted(const KAVEL::CAD& CAD, double amount);

enum class Measure { Money = 0, Hours = 1 };

/// A grouping's base for an employee in the period GLO.ANO, MES, PRD of the payroll GLO.TIPO_NOM, CLASE_NOM.
double O_BASELQ(Context& run, const Text& grouping, const Text& employee, Measure measure);

/// The same over the employee's rows of one payroll whose date lies from `from` to `to`.
double O_SALPRO(Context& run, const Text& grouping, const Text& employee, const Text& TIPO_NOM, const Text& CLASE_NOM,
                Date from, Date to, Measure measure);

} // namespace plov::BRISO
