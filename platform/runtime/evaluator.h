// The expression evaluator, for the rules that users write into report definitions.
#pragma once

#include "runtime/value.h"

#include <functional>
#include <optional>

namespace plov {

/// Answers the value of a name such as "EMP:AREA" or "GLO:F_D", given in upper case; none when it is unknown.
using NameResolver = std::function<std::optional<Value>(TextView name)>;

struct Evaluation {
    Value value;       ///< the empty text after an error
    int errorCode = 0; ///< 0 when the expression could be evaluated
    Text errorText;
};

/// Never throws on a bad expression.
Evaluation evaluate(TextView expression, const NameResolver& resolve);

} // namespace plov
