/*
 * Derives letter styles from one another and writes them out as text. Two tables tie the keys of a
 * source to the fields of a style. with, scaled and describe walk these tables, so a field has to
 * be listed there to take part, and with ignores parameters that are not.
 */
#include "tools/bake/source/Style.h"

#include "tools/bake/Error.h"

namespace bake {
namespace {

struct NumberKey {
    double Style::*member;
    bool isLength = true;
};

const std::map<std::string_view, NumberKey> kNumberKeys = {
    {"size", {&Style::size}},
    {"weight", {&Style::weight}},
    {"spacing", {&Style::spacing}},
    {"leading", {&Style::leading, false}},
    {"outline_width", {&Style::outlineWidth}},
    {"rim_width", {&Style::rimWidth}},
    {"shadow_dx", {&Style::shadowDx}},
    {"shadow_dy", {&Style::shadowDy}},
    {"shadow_blur", {&Style::shadowBlur}},
    {"shadow_opacity", {&Style::shadowOpacity, false}},
};

const std::map<std::string_view, std::string Style::*> kColorKeys = {
    {"fill", &Style::fill}, {"fill2", &Style::fill2},   {"outline", &Style::outline},
    {"rim", &Style::rim},   {"shadow", &Style::shadow},
};

} // namespace

bool Style::isKey(std::string_view name) {
    return kNumberKeys.contains(name) || kColorKeys.contains(name);
}

Style Style::with(const Params& params, const Palette& palette) const {
    // Scaling comes first so that given lengths win: from size 40 and outline_width 4, size=20
    // alone gives an outline of 2, and outline_width=3 beside it gives 3. The current size must
    // not be 0.
    Style style = scaled(numberOr(params, "size", size) / size);
    if (style.size <= 0) throw Error("the size of letters must be above 0");
    for (const auto& [name, key] : kNumberKeys) style.*key.member = numberOr(params, name, style.*key.member);
    for (const auto& [name, member] : kColorKeys) {
        const auto given = params.find(name);
        // An absent key keeps the inherited colour; "none" clears it.
        if (given != params.end()) style.*member = given->second == "none" ? "" : palette.resolve(given->second);
    }
    return style;
}

Style Style::scaled(double factor) const {
    Style style = *this;
    for (const auto& [name, key] : kNumberKeys) style.*key.member *= key.isLength ? factor : 1;
    return style;
}

// Numbers are rounded to four decimals, so styles that differ by less can give the same text.
std::string Style::describe() const {
    std::string text;
    for (const auto& [name, key] : kNumberKeys) text += formatNumber(this->*key.member) + " ";
    for (const auto& [name, member] : kColorKeys) text += this->*member + " ";
    return text;
}

} // namespace bake
