/*
 * Expands a name pattern into its variants by recursion. expandRest deals with one brace per call:
 * a range branches into a call for each choice, and anything else is evaluated in the scope built
 * so far. The first brace therefore varies slowest: b_{s=on,off}_{n=1..2} gives b_on_1, b_on_2,
 * b_off_1 and b_off_2.
 */
#include "tools/bake/source/Variants.h"

#include <algorithm>
#include <cctype>

#include "tools/bake/Error.h"

namespace bake {
namespace {

constexpr double kLongestRange = 10000;

std::vector<Choice> parseChoices(std::string_view text, const Params& lists) {
    std::vector<Choice> choices;
    for (const std::string& piece : split(text, ',')) {
        const std::string item(trimmed(piece));
        if (item.starts_with('@')) {
            const auto list = lists.find(item.substr(1));
            if (list == lists.end()) throw Error("no list '" + item.substr(1) + "'");
            // Passing no lists keeps a list from naming another one, so this goes one level deep
            // at most.
            std::ranges::move(parseChoices(list->second, {}), std::back_inserter(choices));
        } else if (const auto colon = item.find(':'); colon != std::string::npos) {
            // Tested before the dots, so a:1..3 is one choice, spelled a, with the value 1..3.
            choices.push_back({item.substr(0, colon), item.substr(colon + 1)});
        } else if (const auto dots = item.find(".."); dots != std::string::npos) {
            const double first = toNumber(item.substr(0, dots));
            const double last = toNumber(item.substr(dots + 2));
            if (last - first > kLongestRange) throw Error("the range " + item + " is too long");
            // Steps by 1 from the first number: 0.5..2 gives 0.5 and 1.5, and 3..1 gives nothing.
            for (int i = 0; first + i <= last; ++i)
                choices.push_back({formatNumber(first + i), formatNumber(first + i)});
        } else {
            choices.push_back({item, item});
        }
    }
    return choices;
}

void expandRest(std::string_view rest, Variant variant, const Params& lists, std::vector<Variant>& variants) {
    const auto open = rest.find('{');
    variant.name += rest.substr(0, open);
    if (open == std::string_view::npos) {
        variants.push_back(std::move(variant));
        return;
    }
    const auto close = rest.find('}', open);
    if (close == std::string_view::npos) throw Error("a brace is not closed");
    const std::string inside(rest.substr(open + 1, close - open - 1));
    rest.remove_prefix(close + 1);

    // A bare list name runs through its list once and is a parameter from then on. With en and fr
    // in lang, {lang}_{lang} gives en_en and fr_fr, not four names.
    const bool namesList = lists.contains(inside) && !variant.scope.has(inside);
    const auto range = parseRange(namesList ? inside + "=@" + inside : inside, lists);
    if (!range) {
        variant.name += variant.scope.evaluate(inside);
        expandRest(rest, std::move(variant), lists, variants);
        return;
    }
    for (const auto& [spelling, value] : range->choices) {
        // The spelling goes into the name and the value into the scope: {s=big:2} adds "big" and
        // sets s to 2.
        Variant chosen{variant.name + spelling, variant.scope};
        chosen.scope.set(range->parameter, value);
        expandRest(rest, std::move(chosen), lists, variants);
    }
}

} // namespace

std::optional<Range> parseRange(std::string_view text, const Params& lists) {
    const auto nameEnd = std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
    Range range{{text.begin(), nameEnd}};
    text.remove_prefix(range.parameter.size());
    if (text.starts_with(" in ")) {
        for (const std::string& c : splitCharacters(text.substr(4))) range.choices.push_back({c, c});
    } else if (text.starts_with('=') && !text.starts_with("==")) {
        range.choices = parseChoices(text.substr(1), lists);
    } else {
        // Everything else, s==1 included, is left for the caller to evaluate as an expression.
        return std::nullopt;
    }
    return range;
}

std::vector<Variant> expandVariants(std::string_view pattern, const Scope& scope, const Params& lists) {
    std::vector<Variant> variants;
    expandRest(pattern, {"", scope}, lists, variants);
    return variants;
}

} // namespace bake
