/*
 * Evaluates an expression in a single pass, without building a tree. `evaluate` starts a Parser,
 * whose members call each other from the loosest operator down to the single operand and hand
 * computed values back up. They share one token of lookahead, `token_`, which `take` consumes when
 * it matches. Parentheses and function arguments lead back to the loosest level. Errors are thrown
 * as Rejected from any depth and become an error code in `evaluate`.
 */
#include "runtime/evaluator.h"

#include <algorithm>
#include <array>
#include <span>

namespace plov {
namespace {

using Arguments = std::span<const Value>;

// Bounds the recursion, so that deeply nested input cannot exhaust the stack.
constexpr int depthLimit = 60;

struct Rejected {
    EvaluationError code;
    Text text;
};

// A text that reads as a number counts by its value, so '0' is false; other texts are true unless
// blank.
bool isTrue(const Value& value) {
    return value.number() != 0 || (!Decimal::parse(value.text()) && !isBlank(value.text()));
}

/// Two texts compare as texts; with a number or a date on either side, both count as numbers.
std::strong_ordering compare(const Value& a, const Value& b) {
    // Trailing blanks do not count between two texts.
    if (a.isText() && b.isText()) return trimRight(a.text()) <=> trimRight(b.text());
    return a.number() <=> b.number();
}

Decimal absolute(Decimal number) {
    return number < 0 ? -number : number;
}

// Applied after every arithmetic step. A product too large for Decimal comes back capped just
// under 10^28, still above this limit, so it is rejected and not taken for a real figure.
Decimal withinRange(Decimal number) {
    static const Decimal limit{9e27};
    if (absolute(number) > limit) throw Rejected{EvaluationError::TooLarge, "Número demasiado grande"};
    return number;
}

int whole(const Value& value) {
    return value.number().toInt();
}

/// A negative position counts from the end.
Value piece(Arguments a) {
    const Text text = a[0].text();
    // In a text of six characters, -2 gives 6 - 2 + 1 = 5, the last but one.
    const int first = whole(a[1]) < 0 ? static_cast<int>(length(text)) + whole(a[1]) + 1 : whole(a[1]);
    // Position 0, a start before the text or a count below 1 gives an empty value.
    if (first < 1 || whole(a[2]) < 1) return {};
    return slice(text, static_cast<std::size_t>(first), static_cast<std::size_t>(whole(a[2])));
}

struct Function {
    TextView name;
    std::size_t argumentCount;
    Value (*call)(Arguments);
};

// The entries index their arguments unchecked and rely on `call` having compared the count.
// ROUND(17, 5) takes 17 / 5 = 3.4 to 3 and gives 15; a step of 0 gives 0. CHOOSE gets both
// alternatives already computed, so an error in the unchosen one still rejects the expression.
constexpr std::array<Function, 11> functions{{
    {"SUB", 3, piece},
    {"UPPER", 1, [](Arguments a) -> Value { return upper(a[0].text()); }},
    {"CLIP", 1, [](Arguments a) -> Value { return trimRight(a[0].text()); }},
    {"LEN", 1, [](Arguments a) -> Value { return length(trimRight(a[0].text())); }},
    {"ABS", 1, [](Arguments a) -> Value { return absolute(a[0].number()); }},
    {"INT", 1, [](Arguments a) -> Value { return a[0].number().truncated(); }},
    {"ROUND", 2, [](Arguments a) -> Value { return (a[0].number() / a[1].number()).rounded() * a[1].number(); }},
    {"YEAR", 1, [](Arguments a) -> Value { return a[0].date().year(); }},
    {"MONTH", 1, [](Arguments a) -> Value { return a[0].date().month(); }},
    {"DAY", 1, [](Arguments a) -> Value { return a[0].date().day(); }},
    {"CHOOSE", 3, [](Arguments a) { return isTrue(a[0]) ? a[1] : a[2]; }},
}};

// The colon and the point keep "EMP:AREA" and "2.5" in one token; bytes from 0x80 on do the same
// for names with letters outside ASCII.
bool isWordByte(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == ':' ||
           c == '.' || static_cast<unsigned char>(c) >= 0x80;
}

/// Computes as it reads: one member for each level of precedence, the loosest first.
class Parser {
public:
    // Loads the first token, which every member expects to find in `token_`. The resolver is held
    // by reference and must outlive the parser.
    Parser(TextView expression, const NameResolver& resolve) : rest_{expression}, resolve_{resolve} { advance(); }

    Value all() {
        Value value = alternatives();
        // Something left over, such as the second number in "1 2", is an error.
        if (!token_.empty()) unexpected();
        return value;
    }

private:
    Value alternatives() {
        // Each parenthesis or argument passes through here. The whole expression is level 1, so 59
        // nested parentheses are accepted and the 60th is refused.
        if (++depth_ > depthLimit) throw Rejected{EvaluationError::TooLarge, "Expresión demasiado compleja"};
        // In the loop the new operand stands left of ||. The other way round, a true value would
        // skip the call and leave the operand's tokens unread.
        Value value = conditions();
        while (take("OR")) value = isTrue(conditions()) || isTrue(value);
        --depth_;
        return value;
    }

    Value conditions() {
        // As with OR, the new operand is read before && can cut the evaluation short.
        Value value = negation();
        while (take("AND")) value = isTrue(negation()) && isTrue(value);
        return value;
    }

    // NOT covers the whole comparison: NOT 1 = 2 is true. An even count still turns the value into
    // a truth value. Counting in a loop keeps a long run of NOT from deepening the recursion.
    Value negation() {
        int count = 0;
        while (take("NOT")) ++count;
        const Value value = comparison();
        return count == 0 ? value : Value{isTrue(value) == (count % 2 == 0)};
    }

    Value comparison() {
        Value value = joined();
        // Kept before `take` moves on; it is a view into the expression, so it stays valid.
        const TextView sign = token_;
        // At most one comparison is read at each level: in "1 < 2 < 3" the second sign is left
        // over and rejected.
        if (!(take("=") || take("<>") || take("<") || take(">") || take("<=") || take(">="))) return value;
        const auto order = compare(value, joined());
        // The result holds if the sign contains the character for the order found: "less" is found
        // in "<", "<=" and "<>", "equal" in "=", "<=" and ">=".
        return sign.find(std::is_lt(order) ? '<' : std::is_gt(order) ? '>' : '=') != TextView::npos;
    }

    Value joined() {
        // Sums bind tighter, so in 'A' & 1 + 2 the addition comes first.
        Value value = sum();
        while (take("&")) value = value.text() + sum().text();
        return value;
    }

    Value sum() {
        // Works from left to right: 10 - 4 - 3 is 3.
        for (Value value = product();;) {
            if (take("+"))
                value = withinRange(value.number() + product().number());
            else if (take("-"))
                value = withinRange(value.number() - product().number());
            else
                return value;
        }
    }

    Value product() {
        // Also from left to right: 12 / 4 * 3 is 9. Each factor may have its own sign, as in 2 *
        // -3.
        for (Value value = signedOperand();;) {
            if (take("*"))
                value = withinRange(value.number() * signedOperand().number());
            else if (take("/"))
                value = withinRange(value.number() / signedOperand().number());
            else
                return value;
        }
    }

    Value signedOperand() {
        // One sign at most, since `operand` refuses a second. A signed operand becomes a number;
        // an unsigned one keeps its type.
        if (take("-")) return -operand().number();
        return take("+") ? operand().number() : operand();
    }

    Value operand() {
        const TextView token = token_;
        if (take("(")) {
            Value value = alternatives();
            expect(")");
            return value;
        }
        if (token.empty() || (token.front() != '\'' && !isWordByte(token.front()))) unexpected();
        advance();
        // The token still has its outer quotes; they are cut off before the doubled ones inside
        // are halved.
        if (token.front() == '\'') return replaceAll(token.substr(1, token.size() - 2), "''", "'");
        // Numbers are tried before names, so a name made only of digits never reaches the
        // resolver.
        if (const auto number = Decimal::parse(token)) return *number;
        const Text name = upper(token);
        if (take("(")) return call(name);
        if (auto value = resolve_(name)) return std::move(*value);
        throw Rejected{EvaluationError::UnknownName, "Nombre desconocido: " + name};
    }

    Value call(const Text& name) {
        const auto* function = std::ranges::find(functions, name, &Function::name);
        if (function == functions.end()) throw Rejected{EvaluationError::UnknownName, "Función desconocida: " + name};
        // At least one argument is required: empty parentheses fail as a missing operand.
        std::vector<Value> arguments{alternatives()};
        while (take(",")) arguments.push_back(alternatives());
        expect(")");
        // Must come before the call, which would otherwise read past the arguments.
        if (arguments.size() != function->argumentCount)
            throw Rejected{EvaluationError::Syntax, "Número de argumentos incorrecto en " + name};
        return function->call(arguments);
    }

    bool take(TextView wanted) {
        // At the end the token is empty and matches no operator. A quoted text keeps its quotes
        // here, so 'OR' is not taken for the operator.
        if (!sameIgnoringCase(token_, wanted)) return false;
        advance();
        return true;
    }

    void expect(TextView wanted) {
        if (!take(wanted)) unexpected();
    }

    [[noreturn]] void unexpected() const {
        throw Rejected{EvaluationError::Syntax,
                       token_.empty() ? "La expresión está incompleta" : "No se esperaba " + Text{token_}};
    }

    void advance() {
        // When only blanks remain, the search gives npos; the minimum then removes them all and
        // leaves an empty token.
        rest_.remove_prefix(std::min(rest_.size(), rest_.find_first_not_of(" \t\r\n")));
        token_ = rest_.substr(0, tokenSize());
        rest_.remove_prefix(token_.size());
    }

    std::size_t tokenSize() const {
        // Tested first, or "<=" would be split into two signs.
        if (rest_.starts_with("<>") || rest_.starts_with("<=") || rest_.starts_with(">=")) return 2;
        if (!rest_.starts_with('\''))
            return std::max<std::size_t>(1, std::ranges::find_if_not(rest_, isWordByte) - rest_.begin());
        // A closing quote followed at once by another is a doubled one, and the loop goes on:
        // 'a''b' is a single token of six bytes.
        std::size_t end = 0;
        while (rest_.substr(end).starts_with('\'')) {
            end = rest_.find('\'', end + 1) + 1;
            // npos plus 1 wraps to 0, the mark of a missing closing quote.
            if (end == 0) throw Rejected{EvaluationError::Syntax, "Falta la comilla que cierra un texto"};
        }
        return end;
    }

    TextView rest_;
    TextView token_; ///< empty at the end
    const NameResolver& resolve_;
    int depth_ = 0;
};

} // namespace

Evaluation evaluate(TextView expression, const NameResolver& resolve) {
    // A blank expression is no error: empty value, code 0.
    if (isBlank(expression)) return {};
    try {
        // The parser is built inside the try because reading its first token can already fail.
        // Only Rejected is caught; whatever else the resolver throws passes through.
        return {Parser{expression, resolve}.all()};
    } catch (const Rejected& rejected) {
        return {{}, static_cast<int>(rejected.code), rejected.text};
    }
}

} // namespace plov
