/*
 * Expands the layers of a recipe into one SVG text. draw() opens a drawing and drawSymbol() walks
 * its elements: loops, conditions and <let> are evaluated in a Scope, other elements are copied
 * with their values filled in, and a part leads back to draw(). Each use of a drawing has an
 * Instance with its own id prefix, so ids do not clash when a drawing appears twice. The walk also
 * gathers the ids that are referred to, and their definitions are added after it.
 */
#include "tools/bake/picture/Composer.h"

#include <cmath>

#include "engine/core/Log.h"
#include "tools/bake/Error.h"
#include "tools/bake/source/Variants.h"

namespace bake {
namespace {

using Names = std::set<std::string_view>;

// Drawings nest by recursion, so one that contains itself would never end; the 25th level is an
// Error.
constexpr int kDeepestNesting = 24;
const Names kColorAttributes = {"fill", "stroke", "stop-color", "flood-color", "lighting-color", "color"};
const Names kColorKeywords = {"none", "transparent", "currentColor", "inherit"};
// These go on the <g> around a part. Its other attributes are arguments to the drawing.
const Names kPartAttributes = {"id", "transform", "opacity", "filter", "clip-path", "mask"};
const Names kForbiddenElements = {"text", "style", "image", "symbol"};

/// An Error that already names the element at fault.
class PlacedError : public Error {
    using Error::Error;
};

/// Like `at`, but finds the line only on failure, and names only the innermost element of a drawing.
template <class Work>
void within(const SvgElement& element, Work&& work) {
    try {
        work();
    } catch (const PlacedError&) {
        throw;
    } catch (const Error& error) {
        throw PlacedError(element.getPlace() + ": " + error.what());
    }
}

bool isControl(std::string_view attribute) {
    return attribute == "if" || attribute == "for";
}

std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c == '&' || c == '<' || c == '"') {
            // Writes the character's number, so a quote becomes "&#34;" and cannot end the
            // attribute.
            result += "&#" + std::to_string(c) + ";";
        } else {
            result += c;
        }
    }
    return result;
}

/// The figure with its centre at (x, y), scaled, turned and flipped about that as `params` say.
std::string placed(const Figure& figure, double x, double y, const Params& params) {
    const double scale = numberOr(params, "scale", 1);
    const double mirror = numberOr(params, "flip") != 0 ? -1 : 1;
    if (scale == 0) return "";
    // SVG applies these from right to left: the centre moves to the origin, is scaled and flipped
    // there, turned, and then moved to (x, y). A 40x20 figure at (100, 50) without parameters has
    // its corner at (80, 40).
    return engine::format(R"svg(<g transform="translate(%g %g) rotate(%g) scale(%g %g) translate(%g %g)">)svg", x, y,
                          numberOr(params, "rotate"), scale * mirror, scale, -figure.width / 2, -figure.height / 2) +
           figure.svg + "</g>";
}

// A key in the table of texts comes before a literal, and `say` before `c`.
std::string captionText(const Params& arguments, const TextTable& texts) {
    if (!arguments.contains("text")) {
        const std::string literal = textOr(arguments, "say", textOr(arguments, "c"));
        if (literal.empty()) throw Error("expected text=KEY, say=LITERAL or c=CHARACTER");
        return withLineBreaks(literal);
    }
    std::string text = texts.get(textOr(arguments, "text")).in(languageOf(textOr(arguments, "lang", "en")));
    // npos is the largest value, so min() finds whichever slot comes first, or npos if there is
    // neither. Only that slot is filled: "Level %d" with arg=7 gives "Level 7".
    const auto slot = std::min(text.find("%d"), text.find("%s"));
    if (slot != std::string::npos && arguments.contains("arg")) text.replace(slot, 2, textOr(arguments, "arg"));
    return text;
}

} // namespace

Figure Composer::compose(const PictureRecipe& recipe) {
    Figure picture;
    for (const auto& [drawing, params] : recipe.layers) {
        const Figure layer = draw(drawing, recipe.folder, params);
        // The address tells the first layer from a later one with equal parameters. It alone sets
        // the picture's size: 101x50 at a scale of 0.5 gives 51x25. Later layers are centred on
        // that and do not enlarge it.
        if (&params == &recipe.layers.front().params) {
            const double scale = std::abs(numberOr(params, "scale", 1));
            picture.width = std::round(layer.width * scale);
            picture.height = std::round(layer.height * scale);
        }
        picture.svg += "<g opacity=\"" + formatNumber(numberOr(params, "opacity", 1)) + "\">";
        picture.svg += placed(layer, picture.width / 2 + numberOr(params, "dx"),
                              picture.height / 2 + numberOr(params, "dy"), params);
        picture.svg += "</g>";
    }
    return picture;
}

std::string Composer::makeIdPrefix() {
    // Starts with a letter, as an XML id cannot start with a digit.
    return "u" + std::to_string(++instanceCount_) + "-";
}

Figure Composer::draw(const std::string& name, const std::string& folder, const Params& arguments) {
    // These two names are built in and never looked up among the drawings.
    if (name == "caption" || name == "glyph") return drawLetters(name, arguments);
    if (++depth_ > kDeepestNesting) throw Error("'" + name + "' is a part of itself");
    const SvgElement symbol = content_.getDrawings().getDrawing(name, folder);
    Figure figure;
    try {
        within(symbol, [&] { figure = drawSymbol(symbol, arguments); });
    } catch (const PlacedError& error) {
        // As a plain Error it also gets the place where the drawing is used.
        throw Error(error.what());
    }
    --depth_;
    return figure;
}

Figure Composer::drawLetters(const std::string& kind, const Params& arguments) {
    const std::string text = captionText(arguments, content_.getTexts());
    const Style style = content_.getStyle(arguments);
    // Nothing is drawn in this mode. The text, style and arguments take the place of the outlines,
    // and the size comes from the arguments alone, so the result serves for comparing and not for
    // rendering.
    if (letters_ == Letters::Described) {
        return {kind + "\n" + text + "\n" + style.describe() + describe(arguments), numberOr(arguments, "w"),
                numberOr(arguments, "h")};
    }
    return (kind == "caption" ? drawCaption : drawGlyph)(text, style, arguments, makeIdPrefix());
}

Figure Composer::drawSymbol(const SvgElement& symbol, const Params& arguments) {
    Scope scope(content_.getFunctions(), arguments);
    if (!scope.has("lang")) scope.set("lang", "en");
    for (const pugi::xml_attribute parameter : symbol.node.attributes()) {
        // The symbol's own attributes are defaults, which arguments override. They are filled in
        // as written, so one can build on those before it, and on the language set above.
        if (!scope.has(parameter.name())) scope.set(parameter.name(), scope.substitute(parameter.value()));
    }
    if (!scope.has("w") || !scope.has("h")) throw Error("a drawing needs a size: w and h");
    const double width = numberOr(scope.getParams(), "w");
    const double height = numberOr(scope.getParams(), "h");

    Instance instance{makeIdPrefix(), textOr(scope.getParams(), "lang")};
    // The children come first, since they tell which definitions are wanted. What a <let> at the
    // top level sets also holds in those definitions.
    addChildren(symbol, scope, instance);
    addWantedDefs(*symbol.file, scope, instance);
    return {std::move(instance.svg), width, height};
}

void Composer::addWantedDefs(const SvgFile& user, const Scope& scope, Instance& instance) {
    instance.svg += "<defs>";
    // A definition may want others, so this runs until none is left. If gradient "a" refers to
    // "b", expanding "a" adds "b" to the set. An id that is already defined is skipped, which also
    // ends circles.
    while (!instance.wantedIds.empty()) {
        const std::string id = instance.wantedIds.extract(instance.wantedIds.begin()).value();
        if (!instance.definedIds.insert(id).second) continue;
        // A fresh copy, so that nothing set in one definition reaches the next.
        Scope inner = scope;
        addRepeated(content_.getDrawings().getDef(id, user), inner, instance);
    }
    instance.svg += "</defs>";
}

void Composer::addChildren(const SvgElement& parent, Scope& scope, Instance& instance) {
    for (const pugi::xml_node child : parent.node.children()) {
        // Only elements are followed; text and comments are left out.
        if (child.type() == pugi::node_element) addRepeated({parent.file, child}, scope, instance);
    }
}

// The loop is outside the condition: addElement() tests `if` for each value, so it can depend on
// the loop's parameter.
void Composer::addRepeated(const SvgElement& element, Scope& scope, Instance& instance) {
    within(element, [&] {
        const pugi::xml_attribute loop = element.node.attribute("for");
        if (!loop) return addElement(element, scope, instance);
        const auto range = parseRange(scope.substitute(loop.value()), content_.getLists());
        if (!range) throw Error("expected for=\"NAME=VALUES\"");
        Scope copy = scope;
        // What a repeated <let> builds up has to outlast the loop.
        Scope& inner = element.node.name() == std::string_view("let") ? scope : copy;
        for (const Choice& choice : range->choices) {
            inner.set(range->parameter, choice.value);
            addElement(element, inner, instance);
        }
    });
}

void Composer::addElement(const SvgElement& element, Scope& scope, Instance& instance) {
    const pugi::xml_node node = element.node;
    // Comes before the other checks, so an element that is switched off cannot fail them.
    if (const auto condition = node.attribute("if"); condition && !scope.holds(condition.value())) return;
    const std::string tag = node.name();
    if (kForbiddenElements.contains(tag)) throw Error("a drawing cannot hold <" + tag + ">");
    if (tag == "part" || tag == "caption" || tag == "glyph") return addPart(element, scope, instance);
    if (tag == "let") {
        for (const pugi::xml_attribute value : node.attributes()) {
            // Values are set one by one, so a later attribute can use an earlier one. A <let>
            // writes no SVG.
            if (!isControl(value.name())) scope.set(value.name(), scope.substitute(value.value()));
        }
        return;
    }

    instance.svg += "<" + tag;
    for (const pugi::xml_attribute value : node.attributes()) {
        if (!isControl(value.name()))
            instance.svg += attribute(value.name(), scope.substitute(value.value()), instance);
    }
    instance.svg += ">";
    // Only a <let> changes a scope, so a copy is made just where one is a direct child. Its values
    // then hold for the siblings after it and end with this element.
    if (node.child("let")) {
        Scope inner = scope;
        addChildren(element, inner, instance);
    } else {
        addChildren(element, scope, instance);
    }
    instance.svg += "</" + tag + ">";
}

void Composer::addPart(const SvgElement& element, const Scope& scope, Instance& instance) {
    // A part inherits the language of the drawing around it unless it names its own.
    Params arguments = {{"lang", instance.language}};
    instance.svg += "<g";
    for (const pugi::xml_attribute value : element.node.attributes()) {
        if (kPartAttributes.contains(value.name())) {
            instance.svg += attribute(value.name(), scope.substitute(value.value()), instance);
        } else if (!isControl(value.name())) {
            arguments[value.name()] = scope.substitute(value.value());
        }
    }
    const std::string tag = element.node.name();
    const Figure part = draw(tag == "part" ? textOr(arguments, "of") : tag, element.file->folder, arguments);
    // `cx` and `cy` win over `x` and `y`, which give the corner before scaling. With x=10 a part
    // 40 wide has its centre at 30, and at a scale of 0.5 it covers 20 to 40, as scaling keeps the
    // centre.
    const double x = numberOr(arguments, "cx", numberOr(arguments, "x") + part.width / 2);
    const double y = numberOr(arguments, "cy", numberOr(arguments, "y") + part.height / 2);
    instance.svg += ">" + placed(part, x, y, arguments) + "</g>";
}

std::string Composer::attribute(std::string_view name, std::string value, Instance& instance) const {
    // Notes the id as it is written and only then adds the prefix, because addWantedDefs() looks
    // definitions up by their plain id.
    const auto makePrivate = [&](std::size_t start, std::size_t end) {
        instance.wantedIds.insert(value.substr(start, end - start));
        value.insert(start, instance.idPrefix);
    };
    // In the instance with prefix "u3-", the id "glow" becomes "u3-glow" and the reference "#glow"
    // becomes "#u3-glow", so the two still meet.
    if (name == "id") {
        instance.definedIds.insert(value);
        value.insert(0, instance.idPrefix);
    } else if (name.ends_with("href")) {
        if (!value.starts_with('#')) throw Error("href must start with #");
        makePrivate(1, value.size());
    } else if (kColorAttributes.contains(name) && !kColorKeywords.contains(value) && !value.ends_with(')')) {
        value = content_.getFunctions().getPalette().resolve(value);
    }
    constexpr std::string_view kReference = "url(#";
    // One value may hold several references. The search goes on just past the last find, as the
    // inserted prefix has moved the rest along.
    for (auto found = value.find(kReference); found != std::string::npos; found = value.find(kReference, found + 1)) {
        makePrivate(found + kReference.size(), value.find(')', found));
    }
    return " " + std::string(name.ends_with(":href") ? "href" : name) + "=\"" + escaped(value) + "\"";
}

} // namespace bake
