/*
 * Evaluates the expressions that sources hold in braces and puts their values into the text.
 * substitute cuts out each expression and evaluate runs an Evaluator over it, which computes while
 * it reads and builds no syntax tree. choice, operation and operand call one another from the
 * loosest binding to the tightest. They all consume the same rest_, so the order of their accept
 * calls is the grammar.
 */
#include "tools/bake/source/Scope.h"

#include <cctype>
#include <cmath>

#include "tools/bake/Error.h"

namespace bake {
namespace {

/// A word or a number. Numbers keep their full precision until they are written out.
class Value {
public:
    Value(double number) : number_(number) {}
    // word_ is declared before number_, so it is already filled when parseNumber reads it. The
    // spelling is kept: 007 counts as 7 but is written as 007.
    Value(std::string word) : word_(std::move(word)), number_(parseNumber(word_)) {}

    bool isNumber() const { return number_.has_value(); }
    double number() const { return number_ ? *number_ : toNumber(word_); }
    std::string text() const { return number_ && word_.empty() ? formatNumber(*number_) : word_; }
    bool isTrue() const { return number_ ? *number_ != 0 : !word_.empty(); }
    // A number on the left compares by value, so 1.0 equals 1; a number never equals a word.
    bool operator==(const Value& other) const { return number_ ? number_ == other.number_ : word_ == other.text(); }

private:
    std::string word_;
    std::optional<double> number_;
};

bool isNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}

// Rounds the quotient down, so the result takes the sign of the divisor: -1 % 3 is 2, where
// std::fmod gives -1.
Value remainder(const Value& a, const Value& b) {
    return a.number() - b.number() * std::floor(a.number() / b.number());
}

Value sum(const Value& a, const Value& b) {
    // 1 + 2 is 3, but one side that is no number turns it into joining: 'a' + 1 is a1.
    return a.isNumber() && b.isNumber() ? Value(a.number() + b.number()) : Value(a.text() + b.text());
}

struct Operator {
    std::string_view spelling;
    int rank;
    Value (*apply)(const Value&, const Value&);
};

constexpr int kComparisonRank = 3;

// A spelling comes before any shorter one that it starts with.
constexpr Operator kOperators[] = {
    {"or", 1, [](const Value& a, const Value& b) -> Value { return a.isTrue() || b.isTrue(); }},
    {"and", 2, [](const Value& a, const Value& b) -> Value { return a.isTrue() && b.isTrue(); }},
    {"==", 3, [](const Value& a, const Value& b) -> Value { return a == b; }},
    {"!=", 3, [](const Value& a, const Value& b) -> Value { return a != b; }},
    {"<=", 3, [](const Value& a, const Value& b) -> Value { return a.number() <= b.number(); }},
    {">=", 3, [](const Value& a, const Value& b) -> Value { return a.number() >= b.number(); }},
    {"<", 3, [](const Value& a, const Value& b) -> Value { return a.number() < b.number(); }},
    {"lt", 3, [](const Value& a, const Value& b) -> Value { return a.number() < b.number(); }},
    {">", 3, [](const Value& a, const Value& b) -> Value { return a.number() > b.number(); }},
    {"gt", 3, [](const Value& a, const Value& b) -> Value { return a.number() > b.number(); }},
    {"+", 4, sum},
    {"-", 4, [](const Value& a, const Value& b) -> Value { return a.number() - b.number(); }},
    {"*", 5, [](const Value& a, const Value& b) -> Value { return a.number() * b.number(); }},
    {"/", 5, [](const Value& a, const Value& b) -> Value { return a.number() / b.number(); }},
    {"%", 5, remainder},
};

/// Works out an expression while reading it. A branch that is not taken is read with `live` off, so it cannot fail.
class Evaluator {
public:
    Evaluator(const Scope& scope, std::string_view text) : scope_(scope), rest_(text) {}

    Value run() {
        Value value = choice(true);
        if (!trimmed(rest_).empty()) throw Error("unexpected '" + std::string(rest_) + "'");
        return value;
    }

private:
    // Skips spaces even when it then refuses. A token made of letters must end where the name
    // ends, or a parameter called order would be read as the operator "or".
    bool accept(std::string_view token) {
        rest_ = trimmed(rest_);
        if (!rest_.starts_with(token)) return false;
        if (isNameCharacter(token[0]) && rest_.size() > token.size() && isNameCharacter(rest_[token.size()]))
            return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token)) throw Error("expected '" + std::string(token) + "'");
    }

    std::string take(std::size_t length) {
        std::string taken(rest_.substr(0, length));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    // Both branches have to be read to move rest_ past them, but at most one of them is live.
    Value choice(bool live) {
        Value condition = operation(1, live);
        if (!accept("?")) return condition;
        const Value yes = choice(live && condition.isTrue());
        expect(":");
        const Value no = choice(live && !condition.isTrue());
        return condition.isTrue() ? yes : no;
    }

    const Operator* acceptOperator(int lowestRank) {
        // The rank is tested before accept, because accept consumes: a looser operator has to stay
        // in rest_ for the caller.
        for (const Operator& candidate : kOperators) {
            if (candidate.rank >= lowestRank && accept(candidate.spelling)) return &candidate;
        }
        return nullptr;
    }

    Value operation(int lowestRank, bool live) {
        Value left = operand(live);
        while (const Operator* op = acceptOperator(lowestRank)) {
            // A true left side settles "or" and a false one settles "and"; the right side is still
            // read, though no longer live.
            const bool settled = op->spelling == (left.isTrue() ? "or" : "and");
            // Reading only tighter operators on the right makes equal ranks group to the left: 10
            // - 4 - 3 is 6 - 3, not 10 - 1.
            const Value right = operation(op->rank + 1, live && !settled);
            if (live) left = op->apply(left, right);
        }
        return left;
    }

    Value operand(bool live) {
        // Takes in a comparison but stops before "and": "not a == b and c" means (not (a == b))
        // and c.
        if (accept("not")) return !operation(kComparisonRank, live).isTrue();
        if (accept("-")) {
            const Value value = operand(live);
            return live ? -value.number() : 0;
        }
        if (accept("(")) {
            Value value = choice(live);
            expect(")");
            return value;
        }
        if (accept("'")) {
            // Without a closing quote this takes all that is left, and expect then fails.
            Value word = take(rest_.find('\''));
            expect("'");
            return word;
        }
        return named(live);
    }

    Value named(bool live) {
        std::size_t length = rest_.starts_with('#') ? 1 : 0;
        while (length < rest_.size() && isNameCharacter(rest_[length])) ++length;
        if (length == 0) throw Error("expected a value");
        const std::string name = take(length);
        if (accept("(")) return call(name, live);
        if (const auto found = scope_.getParams().find(name); found != scope_.getParams().end()) return found->second;
        // A colour stays a name here. Parameters were tried first, so one of the same name hides
        // the colour.
        if (!live || name[0] == '#' || parseNumber(name) || scope_.getFunctions().getPalette().has(name)) return name;
        throw Error("no parameter or colour '" + name + "'");
    }

    Value call(const std::string& name, bool live) {
        std::vector<std::string> arguments;
        // At least one argument is read, so empty parentheses are an error. Computed numbers reach
        // the function as text, rounded to four decimals.
        do {
            arguments.push_back(choice(live).text());
        } while (accept(","));
        expect(")");
        return live ? scope_.getFunctions().call(name, arguments) : "";
    }

    const Scope& scope_;
    std::string_view rest_;
};

} // namespace

std::string Scope::evaluate(std::string_view expression) const {
    try {
        return Evaluator(*this, expression).run().text();
    } catch (const Error& error) {
        throw Error(error.what() + (" in {" + std::string(expression) + "}"));
    }
}

bool Scope::holds(std::string_view expression) const {
    // Braces are filled in first, then the whole is evaluated: with v=2, "{v} == 2" becomes "2 ==
    // 2" and then 1.
    return Value(evaluate(substitute(expression))).isTrue();
}

std::string Scope::substitute(std::string_view text, std::string_view opening) const {
    std::string result;
    for (auto start = text.find(opening); start != std::string_view::npos; start = text.find(opening)) {
        // The first closing brace ends the expression, even one in a quoted word. With v=2, "a{v +
        // 1}b" becomes "a3b"; the value goes to result and is not searched for braces again.
        const auto end = text.find('}', start);
        if (end == std::string_view::npos) throw Error("a brace is not closed");
        result += text.substr(0, start);
        result += evaluate(text.substr(start + opening.size(), end - start - opening.size()));
        text.remove_prefix(end + 1);
    }
    return result.append(text);
}

Params Scope::substitute(Params params) const {
    for (auto& [key, value] : params) value = substitute(value);
    return params;
}

} // namespace bake
