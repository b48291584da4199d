/*
 * Evaluates the functions that content sources can call by name. Arguments and results are all
 * text: a call is looked up in a table, its argument count is checked, and the function converts
 * to numbers what it needs. Most functions depend on their arguments and the palette alone, while
 * `numbers` reads a property list and keeps the result for later calls.
 */
#include "tools/bake/source/Functions.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "engine/files/PropertyList.h"
#include "tools/bake/Error.h"
#include "tools/bake/Files.h"

namespace bake {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

/// One call of a function.
struct Call {
    // Both references are borrowed, so a Call must not outlive the call it stands for.
    const Functions& functions;
    const std::vector<std::string>& arguments;

    double number(std::size_t index) const { return toNumber(arguments[index]); }
    const Palette& palette() const { return functions.getPalette(); }
};

// Counts from 0 and drops any fraction, so 2.7 gives the third item. The range is checked before
// the cast, since a negative double has no valid unsigned value.
std::string itemAt(const std::vector<std::string>& items, double index) {
    if (index < 0 || index >= static_cast<double>(items.size())) throw Error("the index is out of range");
    return items[static_cast<std::size_t>(index)];
}

std::string pick(const Call& call) {
    // The choices follow the index and count from 1: with 2, a, b, c the index becomes 1 and the
    // result is b.
    return itemAt({call.arguments.begin() + 1, call.arguments.end()}, call.number(0) - 1);
}

std::string extreme(const Call& call, double sign) {
    double best = call.number(0);
    // A sign of -1 turns the maximum into a minimum: for 3 and 5 it compares -3 with -5, keeps -3
    // and flips it back to 3.
    for (std::size_t i = 1; i < call.arguments.size(); ++i) best = sign * std::max(sign * best, sign * call.number(i));
    return formatNumber(best);
}

// Equal arguments give the same number in every bake, so an extra argument is the way to get a
// different one. The comma keeps "1", "23" apart from "12", "3".
std::string noise(const Call& call) {
    std::string seed;
    for (const std::string& argument : call.arguments) seed += argument + ",";
    // Seven hex digits are 28 bits and fit an int. The result runs from 0 to 0.9999: the digits
    // 0000fff are 4095 and give 0.4095.
    return formatNumber(std::stoi(digestOf(seed).substr(0, 7), nullptr, 16) % 10000 / 10000.0);
}

/// A Catmull-Rom spline as SVG path data.
std::string curve(const Call& call) {
    const auto words = splitWords(call.arguments[0]);
    if (words.size() < 4 || words.size() % 2 != 0) throw Error("a curve needs two or more x y pairs");
    const int last = static_cast<int>(words.size()) / 2 - 1;
    // Clamping repeats the first and last points, which gives the ends the neighbours that the
    // spline needs there.
    const auto value = [&](int point, int axis) { return toNumber(words[2 * std::clamp(point, 0, last) + axis]); };
    const auto handle = [&](int point, double reach) {
        std::string text;
        for (const int axis : {0, 1}) {
            text += formatNumber(value(point, axis) + (value(point + 1, axis) - value(point - 1, axis)) * reach) + " ";
        }
        return text;
    };
    std::string path = "M" + handle(0, 0);
    // A tangent is half the distance between a point's neighbours and a Bézier handle a third of
    // that, hence 1/6; a reach of 0 gives the point itself. For 0 0, 6 0 and 12 6, the first
    // segment has handles 1 0 and 4 -1 and ends at 6 0.
    for (int i = 0; i < last; ++i) path += "C" + handle(i, 1.0 / 6) + handle(i + 1, -1.0 / 6) + handle(i + 1, 0);
    return path;
}

/// How far a point lies outside the nearest of some ellipses; negative inside one. Exact for circles, else on the low
/// side.
std::string clearance(const Call& call) {
    const auto words = splitWords(call.arguments[0]);
    if (words.empty() || words.size() % 4 != 0) throw Error("clearance needs one or more ellipses: x y rx ry");
    const double x = call.number(1);
    const double y = call.number(2);
    double nearest = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < words.size(); i += 4) {
        const double rx = toNumber(words[i + 2]);
        const double ry = toNumber(words[i + 3]);
        // The distance is measured in radii, then scaled by the shorter one. From a circle of
        // radius 10 at the origin, the point 20 0 is 2 radii away and yields 10; with an ry of 5
        // it yields 5, although the gap is still 10.
        const double radii = std::hypot((x - toNumber(words[i])) / rx, (y - toNumber(words[i + 1])) / ry);
        nearest = std::min(nearest, (radii - 1) * std::min(rx, ry));
    }
    return formatNumber(nearest);
}

struct Function {
    /// 0 for one or more.
    std::size_t argumentCount;
    // A plain function pointer, so the lambdas in the table cannot capture; whatever they need
    // comes through the Call.
    std::string (*run)(const Call&);
};

const std::map<std::string_view, Function> kFunctions = {
    {"light", {2, [](const Call& c) { return c.palette().mix(c.arguments[0], "#fff", c.number(1)); }}},
    {"dark", {2, [](const Call& c) { return c.palette().darken(c.arguments[0], c.number(1)); }}},
    {"bright", {2, [](const Call& c) { return c.palette().brighten(c.arguments[0], c.number(1)); }}},
    {"mix", {3, [](const Call& c) { return c.palette().mix(c.arguments[0], c.arguments[1], c.number(2)); }}},
    {"min", {0, [](const Call& c) { return extreme(c, -1); }}},
    {"max", {0, [](const Call& c) { return extreme(c, 1); }}},
    {"abs", {1, [](const Call& c) { return formatNumber(std::abs(c.number(0))); }}},
    {"floor", {1, [](const Call& c) { return formatNumber(std::floor(c.number(0))); }}},
    {"round", {1, [](const Call& c) { return formatNumber(std::round(c.number(0))); }}},
    {"sqrt", {1, [](const Call& c) { return formatNumber(std::sqrt(c.number(0))); }}},
    {"pow", {2, [](const Call& c) { return formatNumber(std::pow(c.number(0), c.number(1))); }}},
    {"sin", {1, [](const Call& c) { return formatNumber(std::sin(c.number(0) * kRadiansPerDegree)); }}},
    {"cos", {1, [](const Call& c) { return formatNumber(std::cos(c.number(0) * kRadiansPerDegree)); }}},
    {"pick", {0, pick}},
    {"rand", {0, noise}},
    {"numbers", {2, [](const Call& c) { return c.functions.numbersUnder(c.arguments[0], c.arguments[1]); }}},
    {"nth", {2, [](const Call& c) { return itemAt(splitWords(c.arguments[0]), c.number(1)); }}},
    {"count", {1, [](const Call& c) { return std::to_string(splitWords(c.arguments[0]).size()); }}},
    {"curve", {1, curve}},
    {"clearance", {3, clearance}},
};

// Once the key is met, `underKey` stays true for everything nested below it, however deep. Strings
// that are not numbers are skipped, and a null object adds nothing because each cast fails.
void collectNumbers(const engine::Object* object, const std::string& key, bool underKey, std::string& numbers) {
    if (const auto* dictionary = dynamic_cast<const engine::Dictionary*>(object)) {
        for (const auto& name : dictionary->keys()) {
            collectNumbers(dictionary->get(name), key, underKey || name == key, numbers);
        }
    } else if (const auto* array = dynamic_cast<const engine::Array*>(object)) {
        for (const auto& item : *array) collectNumbers(item.get(), key, underKey, numbers);
    } else if (const auto* text = dynamic_cast<const engine::String*>(object); text && underKey) {
        if (parseNumber(text->str())) numbers += (numbers.empty() ? "" : " ") + text->str();
    }
}

} // namespace

std::string Functions::call(std::string_view name, const std::vector<std::string>& arguments) const {
    const auto found = kFunctions.find(name);
    if (found == kFunctions.end()) throw Error("no function '" + std::string(name) + "'");
    const auto& [count, run] = found->second;
    if (count != 0 && count != arguments.size()) {
        throw Error(std::string(name) + " takes " + std::to_string(count) + " arguments");
    }
    return run({*this, arguments});
}

std::string Functions::numbersUnder(const std::string& file, const std::string& key) const {
    // The lock is held while the file is read, so a second thread asking for the same numbers
    // waits and finds them ready. The result is returned as a copy, made before the lock is
    // released.
    const std::scoped_lock lock(mutex_);
    std::string& numbers = numbers_[{file, key}];
    // An empty entry means not yet read. If reading fails or finds nothing, the entry stays empty
    // and the next call tries again.
    if (numbers.empty())
        collectNumbers(engine::plist::parse(readFile(contentFolder_ + file), file), key, false, numbers);
    if (numbers.empty()) throw Error(file + " has no numbers under '" + key + "'");
    return numbers;
}

} // namespace bake
