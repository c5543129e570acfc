/*
 * Runs expressions through evaluate() with a fixed set of names and compares the text of the
 * result. A failed expression is reported in the Evaluation itself, by a non-zero errorCode, a
 * Spanish errorText and an empty value.
 */
#include "runtime/evaluator.h"

#include <gtest/gtest.h>

#include <map>

namespace plov {
namespace {

Evaluation evaluated(TextView expression) {
    // The keys are upper case and compared exactly, so emp:Tipo_nom is found only because the
    // evaluator passes names on in upper case.
    static const std::map<Text, Value, std::less<>> names{
        {"EMP:APELLIDO", "Muñoz"}, {"EMP:TIPO_NOM", "01"}, {"MLQ:VALOR", 1500.5}, {"GLO:F_D", Date::of(2024, 2, 28)}};
    return evaluate(expression, [](TextView name) {
        const auto found = names.find(name);
        return found == names.end() ? std::nullopt : std::optional{found->second};
    });
}

TEST(Evaluator, Computes) {
    // Joining binds looser than arithmetic: 1 + 2 * 3 & 10 - 4 - 3 is 7 beside 3, giving 73. Two
    // texts compare as texts, so '10' < '9' holds, but a number on one side makes '10' < 9
    // numeric. The second argument of ROUND is a unit: 1501 + 1.01 + 2 gives 1504.01.
    const std::pair<const char*, const char*> cases[]{
        {"", ""},
        {"emp:Tipo_nom&EMP:APELLIDO", "01Muñoz"},
        {"'O''Neil' & '' & ''''", "O'Neil'"},
        {"1 + 2 * 3 & 10 - 4 - 3", "73"},
        {"-(0.1 + 0.2) * -10 / 4", "0.75"},
        {"MLQ:VALOR / 0 + 1", "1"},
        {"'10' < '9'", "1"},
        {"'10' < 9", "0"},
        {"'a  ' = 'a' AND 'a' <> 'A' and 2 >= 2 AND 2 <= 3", "1"},
        {"1 OR 0 AND 0", "1"},
        {"NOT 1 = 2 AND NOT NOT 'x'", "1"},
        {"UPPER(SUB(EMP:APELLIDO, 3, 2)) & sub('abc', -2, 9) & SUB('abc', 0, 1) & SUB('abc', 1, -1)", "ÑObc"},
        {"CLIP('a  ') & LEN(EMP:APELLIDO)", "a5"},
        {"ROUND(MLQ:VALOR, 1) + ROUND(1.005, 0.01) + ABS(INT(-2.9))", "1504.01"},
        {"YEAR(GLO:F_D) & MONTH(GLO:F_D + 2) & DAY(GLO:F_D + 1)", "2024329"},
        {"CHOOSE(MLQ:VALOR > 2000, 'alto', 'bajo')", "bajo"},
    };
    for (const auto& [expression, expected] : cases) {
        const Evaluation result = evaluated(expression);
        EXPECT_EQ(result.errorCode, 0) << expression << ": " << result.errorText;
        EXPECT_EQ(result.value.text(), expected) << expression;
    }
}

TEST(Evaluator, SaysWhatIsWrongAndGivesTheEmptyText) {
    // OR still looks up its right side after a true left side, so the unknown name is reported.
    // The 100,000 open parentheses must meet a limit instead of using up the stack.
    const std::pair<Text, const char*> cases[]{
        {"1 +", "La expresión está incompleta"},
        {"(1", "La expresión está incompleta"},
        {"EMP:TIPO_NOM,EMP:APELLIDO", "No se esperaba ,"},
        {"'a''", "Falta la comilla que cierra un texto"},
        {"1 OR emp:nada", "Nombre desconocido: EMP:NADA"},
        {"Sum(empleado)", "Función desconocida: SUM"},
        {"SUB('a', 1)", "Número de argumentos incorrecto en SUB"},
        {"100000000000000000000 * 100000000000000000000", "Número demasiado grande"},
        {Text(100'000, '('), "Expresión demasiado compleja"},
    };
    for (const auto& [expression, expected] : cases) {
        const Evaluation result = evaluated(expression);
        EXPECT_NE(result.errorCode, 0) << expected;
        EXPECT_EQ(result.errorText, expected);
        EXPECT_EQ(result.value.text(), "");
    }
}

} // namespace
} // namespace plov
