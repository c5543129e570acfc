// The expression evaluator, for the rules that users write into report definitions.
//
//   operands    names, numbers, 'texts' (a quote inside is doubled), (expressions)
//   operators   from the loosest:  OR   AND   NOT   = <> < <= > >=   &   + -   * /      (a zero divisor gives 0)
//   functions   SUB(text, first, count)  UPPER  CLIP  LEN  ABS  INT  ROUND(number, step)  YEAR  MONTH  DAY
//               CHOOSE(condition, if true, if false)
#pragma once

#include "runtime/value.h"

#include <functional>
#include <optional>

namespace plov {

/// Answers the value of a name such as "EMP:AREA" or "GLO:F_D", given in upper case; none when it is unknown.
using NameResolver = std::function<std::optional<Value>(TextView name)>;

enum class EvaluationError { Syntax = 1, UnknownName = 2, TooLarge = 3 };

struct Evaluation {
    Value value;       ///< the empty text after an error
    int errorCode = 0; ///< an EvaluationError; 0 when the expression could be evaluated
    Text errorText;
};

/// Never throws on a bad expression.
Evaluation evaluate(TextView expression, const NameResolver& resolve);

} // namespace plov
