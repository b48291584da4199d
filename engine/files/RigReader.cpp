/*
 * Parses the JSON of an animation file into a Rig whose copies, shared tracks and defaults are all
 * spelled out. `read` takes the parts first, then the draw order, the shared tracks and the
 * animations, because each animation looks up parts and shared tracks by name. Faults travel as
 * exceptions, from `require` or from the JSON library, and `parseRig` turns them into a text that
 * starts with the place reached. A reader serves for one file, since `read` moves its rig out.
 */
#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Containers.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Rig.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Copies multiply, so a small file could otherwise ask for any amount of memory.
constexpr std::size_t kMaxParts = 1000;
// Counted after tracks are spread over parts and values: ten keys of `move` on three parts count
// as 60.
constexpr std::size_t kMaxKeys = 200'000;
constexpr std::size_t kMaxAnimations = 200;
constexpr std::size_t kMaxTextSize = 1 << 20;
constexpr int kMaxNesting = 40;
// Also keeps the casts of `z` and `copies` to int in range.
constexpr double kMaxNumber = 1e6;

/// How the value of a key meets the part's own.
enum class Effect { Adds, Multiplies, Replaces };

// What a file may set or animate. `values` lists the fields that it writes, in the order in which
// `channels` returns their numbers.
struct Property {
    std::string_view name;
    Effect effect;
    std::vector<float PartPose::*> values;
};

void require(bool holds, const std::string& fault) {
    if (!holds) throw std::runtime_error(fault);
}

const Property& propertyNamed(const std::string& name) {
    static const Property kProperties[] = {
        {"x", Effect::Adds, {&PartPose::x}},
        {"y", Effect::Adds, {&PartPose::y}},
        {"move", Effect::Adds, {&PartPose::x, &PartPose::y}},
        {"turn", Effect::Adds, {&PartPose::turn}},
        {"scale", Effect::Multiplies, {&PartPose::scaleX, &PartPose::scaleY}},
        {"scaleX", Effect::Multiplies, {&PartPose::scaleX}},
        {"scaleY", Effect::Multiplies, {&PartPose::scaleY}},
        {"alpha", Effect::Replaces, {&PartPose::alpha}},
        {"tint", Effect::Replaces, {&PartPose::red, &PartPose::green, &PartPose::blue}},
        {"image", Effect::Replaces, {&PartPose::image}},
    };
    const auto* found = std::ranges::find(kProperties, name, &Property::name);
    require(found != std::end(kProperties), "unknown property " + name);
    return *found;
}

void allowKeys(const Json& object, std::initializer_list<std::string_view> known) {
    // A misspelt key is a fault, so it cannot pass unnoticed and leave a default in place.
    require(object.is_object(), "an object is expected");
    for (const auto& entry : object.items()) require(contains(known, entry.key()), "unknown key " + entry.key());
}

float number(const Json& value) {
    // `get` throws for anything that is not a number. The size is checked as a double, before any
    // narrowing.
    require(std::abs(value.get<double>()) <= kMaxNumber, "a number is too large");
    return value.get<float>();
}

float numberOr(const Json& object, const char* key, float fallback) {
    // The `[]` of a const object must not be given a missing key, so `contains` has to come first.
    return object.contains(key) ? number(object[key]) : fallback;
}

Point pair(const Json& value) {
    // One number serves both axes: a scale of 2 means [2, 2].
    if (value.is_number()) return {number(value), number(value)};
    require(value.is_array() && value.size() == 2, "[x, y] is expected");
    return {number(value[0]), number(value[1])};
}

std::vector<float> tintChannels(const std::string& text) {
    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    // The length and the end of the parse together demand six hex digits; `#12g456` stops at the
    // g. `#ff8000` gives 1, about 0.502, and 0.
    require(text.size() == 7 && text[0] == '#' && std::from_chars(text.data() + 1, end, rgb, 16).ptr == end,
            "a tint is written #rrggbb");
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 255) / 255; };
    return {channel(16), channel(8), channel(0)};
}

// An empty result stands for `step`, which Rig::Key takes as a jump. An unknown name is a fault
// and does not end up as a step.
std::optional<Easing> easingOrStep(const std::string& name) {
    const auto easing = easingNamed(name);
    require(easing || name == "step", "unknown easing " + name);
    return easing;
}

/// The entries of an optional object.
const Json& section(const Json& object, const char* key) {
    // Static, because a reference to it is returned.
    static const Json kEmpty = Json::object();
    if (!object.contains(key)) return kEmpty;
    require(object[key].is_object(), std::string(key) + " must be an object");
    return object[key];
}

/// Builds a rig from a file's JSON, spelling out its copies, shared tracks and defaults. Throws at the first fault.
class RigReader {
public:
    Rig read(const Json& root, std::string_view fileName) {
        allowKeys(root, {"name", "sheets", "parts", "tracks", "animations"});
        const std::string folder = folderOf(fileName);
        const std::string_view leaf = fileName.substr(folder.size());
        const std::string stem(leaf.substr(0, leaf.rfind('.')));
        rig_.name = root.value("name", stem);
        // `fx/hero.json` has the stem `hero` and by default the sheet `fx/hero.atlas`; with
        // another ending the sheet is `fx/hero0.plist`.
        const std::string ownSheet = stem + (leaf.ends_with(".json") ? ".atlas" : "0.plist");
        for (const std::string& sheet : root.value("sheets", std::vector{ownSheet})) {
            rig_.sheets.push_back(folderOf(sheet).empty() ? folder + sheet : sheet);
        }

        readParts(section(root, "parts"), -1, true);
        // Needs the complete list of parts, and -1 starts it at the top ones.
        addToDrawOrder(-1);

        sharedTracks_ = section(root, "tracks");
        for (const auto& entry : section(root, "animations").items()) readAnimation(entry.key(), entry.value());
        require(!rig_.animations.empty(), "it has no animations");
        return std::move(rig_);
    }

    /// What was being read last.
    const std::string& place() const { return place_; }

private:
    float imageIndex(const Json& image) {
        if (image.is_null()) return PartPose::kNoImage;
        std::string frame = image;
        // `arm` in a rig called `hero` means `hero/arm.png`. The rig's name must therefore be set
        // before any part is read.
        if (!frame.ends_with(".png")) frame = rig_.name + "/" + frame + ".png";
        // Names are only ever appended, so indices given out earlier stay right.
        if (!contains(rig_.images, frame)) rig_.images.push_back(frame);
        return static_cast<float>(std::ranges::find(rig_.images, frame) - rig_.images.begin());
    }

    /// One number for each value of the property.
    std::vector<float> channels(const Property& property, const Json& value) {
        // Comes before the test for a single value, because an image also fills one field but is
        // written as a name or null.
        if (property.name == "image") return {imageIndex(value)};
        if (property.name == "tint") return tintChannels(value);
        if (property.values.size() == 1) return {number(value)};
        return {pair(value).x, pair(value).y};
    }

    Rig::Part readPart(const std::string& name, const Json& source) {
        allowKeys(source, {"image", "at", "pivot", "turn", "scale", "alpha", "tint", "z", "blend", "hidden", "mirror",
                           "copies", "spread", "parts"});
        Rig::Part part;
        part.name = name;
        // Without the key a part shows the frame of its own name; an explicit null shows none.
        part.rest.image = imageIndex(source.value("image", Json(name)));
        part.rest.visible = !source.value("hidden", false);
        for (const std::string key : {"at", "turn", "scale", "alpha", "tint"}) {
            if (!source.contains(key)) continue;
            // Parts say `at` for what tracks call `move`. The values are set outright here; a
            // property's effect matters only for tracks.
            const Property& property = propertyNamed(key == "at" ? "move" : key);
            const auto values = channels(property, source[key]);
            for (std::size_t i = 0; i < values.size(); ++i) part.rest.*property.values[i] = values[i];
        }
        if (source.contains("pivot")) part.pivot = pair(source["pivot"]);
        part.z = static_cast<int>(numberOr(source, "z", 0));
        const std::string blend = source.value("blend", "normal");
        require(blend == "normal" || blend == "add", "unknown blend " + blend);
        part.additive = blend == "add";
        return part;
    }

    // Appends each copy of a part followed at once by its whole subtree, so a parent always has a
    // lower index than its children. `placeParts` and `addToDrawOrder` depend on that order.
    void readParts(const Json& parts, int parent, bool firstCopy) {
        for (const auto& entry : parts.items()) {
            place_ = "part " + entry.key();
            const Json& source = entry.value();
            // Copies repeat names on purpose, so uniqueness is checked only on the first pass
            // through a piece of the JSON.
            require(!firstCopy || std::ranges::count(rig_.parts, entry.key(), &Rig::Part::name) == 0,
                    "the name is used twice");
            Rig::Part part = readPart(entry.key(), source);
            part.parent = parent;

            const int copies = static_cast<int>(numberOr(source, "copies", 1));
            require(copies >= 1, "copies must be 1 or more");
            // Four copies over 360 degrees stand at 0, 90, 180 and 270; the full spread itself is
            // not reached.
            const float step = numberOr(source, "spread", 360) / static_cast<float>(copies);
            // With two copies and a mirror there are four parts: 0 and 1 are plain, 2 and 3 repeat
            // their turns and are flipped.
            const int total = source.value("mirror", false) ? 2 * copies : copies;
            for (int copy = 0; copy < total; ++copy) {
                require(rig_.parts.size() < kMaxParts, "there are too many parts");
                const Affine side = Affine::placing({}, 0, copy < copies ? 1 : -1, 1);
                // The right-hand factor applies first, so a copy is turned and then flipped, which
                // makes the twin's turn run the other way.
                part.copyPlacement = side * Affine::placing({}, step * static_cast<float>(copy % copies), 1, 1);
                rig_.parts.push_back(part);
                // Right after the push the last index is that of this copy, which its children
                // take as their parent.
                readParts(section(source, "parts"), partCount() - 1, firstCopy && copy == 0);
            }
        }
    }

    int partCount() const { return static_cast<int>(rig_.parts.size()); }

    // Walks the tree and puts a parent between its children: those with a z below 0 go behind it,
    // the others in front. Children with z -1, 0 and 2 give the order -1, parent, 0, 2. Each child
    // brings its whole subtree along.
    void addToDrawOrder(int parent) {
        std::vector<int> children;
        // Children follow their parent in the list, so nothing before it needs a look.
        for (int index = parent + 1; index < partCount(); ++index) {
            if (rig_.parts[index].parent == parent) children.push_back(index);
        }
        const auto zOf = [this](int index) { return rig_.parts[index].z; };
        // Stable, so that parts of equal z keep the order of the file.
        std::ranges::stable_sort(children, {}, zOf);
        const auto front = std::ranges::lower_bound(children, 0, {}, zOf);
        for (auto child = children.begin(); child != front; ++child) addToDrawOrder(*child);
        if (parent >= 0) rig_.drawOrder.push_back(parent);
        for (auto child = front; child != children.end(); ++child) addToDrawOrder(*child);
    }

    // One name stands for all copies of a part, in list order. A name that matches nothing is a
    // fault.
    std::vector<int> partsNamed(const std::vector<std::string>& names) const {
        std::vector<int> found;
        for (const std::string& name : names) {
            const std::size_t before = found.size();
            for (int index = 0; index < partCount(); ++index) {
                if (rig_.parts[index].name == name) found.push_back(index);
            }
            require(found.size() > before, "unknown part " + name);
            // A name may be listed repeatedly, so the number of parts alone does not limit the
            // result.
            require(found.size() <= kMaxParts, "too many parts are named");
        }
        return found;
    }

    std::vector<bool> readVisibility(const Json& source) const {
        const auto listed = [&](const char* key) { return partsNamed(source.value(key, std::vector<std::string>{})); };
        std::vector<bool> visible;
        for (const Rig::Part& part : rig_.parts) {
            // With `only`, hiding the top parts is enough, since `placeParts` hands their opacity
            // of 0 down.
            visible.push_back(part.rest.visible && (part.parent >= 0 || !source.contains("only")));
        }
        for (const char* key : {"only", "show"}) {
            for (int index : listed(key)) {
                // The parents are shown too, because a part below a hidden one would stay unseen.
                for (; index >= 0; index = rig_.parts[index].parent) visible[index] = true;
            }
        }
        // Comes last, so `hide` wins over `only` and `show`.
        for (const int index : listed("hide")) visible[index] = false;
        return visible;
    }

    void readAnimation(const std::string& name, const Json& own) {
        place_ = "animation " + name;
        require(own.is_object(), "an object is expected");
        require(rig_.animations.size() < kMaxAnimations, "there are too many animations");
        Json source = Json::object();
        if (own.contains("like")) {
            const std::string model = own["like"];
            require(animationSources_.contains(model), "no earlier animation is called " + model);
            source = animationSources_[model];
        }
        // Replaces whole entries: a track given here takes the place of the model's track of that
        // name, and the rest is inherited. The merged form is what gets stored, so a later
        // animation can build on this one in turn.
        source.update(own);
        animationSources_[name] = source;

        Rig::Animation animation;
        animation.name = name;
        animation.loops = source.value("loop", false);
        animation.visible = readVisibility(source);
        const auto easing = easingOrStep(source.value("ease", "linear"));
        static constexpr std::string_view kSettings[] = {"loop", "length", "ease", "show", "hide", "only", "like"};
        for (const auto& entry : source.items()) {
            // Whatever is not a setting is taken as the target of a track.
            if (contains(kSettings, entry.key())) continue;
            place_ = "animation " + name + ", " + entry.key();
            readTrack(entry.key(), entry.value(), easing, animation);
        }
        // A written length wins over the one that the tracks add up to, even when it is shorter.
        animation.length = numberOr(source, "length", animation.length);
        require(animation.length >= 0, "the length is negative");
        rig_.animations.push_back(std::move(animation));
    }

    // Follows a name such as `@wave` one step only, so shared tracks that name each other cannot
    // make it loop.
    const Json& resolved(const Json& track) const {
        if (!track.is_string() || !track.get<std::string>().starts_with('@')) return track;
        const std::string name = track.get<std::string>().substr(1);
        require(sharedTracks_.contains(name), "unknown track @" + name);
        return sharedTracks_[name];
    }

    /// A list of keys for each value of the property.
    std::vector<std::vector<Rig::Key>> readKeys(const Property& property, const Json& source,
                                                std::optional<Easing> easing) {
        // A list of keys is an array of arrays, which sets it apart from a plain pair such as [3,
        // 4]. An empty array is treated as a value, and `channels` refuses it, so that no track
        // ends up without keys.
        const bool isList = source.is_array() && !source.empty() && source[0].is_array();
        std::vector<std::vector<Rig::Key>> lists(property.values.size());
        // A bare value becomes one key at time 0: 0.5 is read as [[0, 0.5]].
        for (const Json& key : isList ? source : Json::array({Json::array({0, source})})) {
            require(key.is_array() && (key.size() == 2 || key.size() == 3), "a key is [time, value, easing]");
            const float time = number(key[0]);
            // Equal times are allowed and make a jump. The first key may not lie before 0.
            require(time >= (lists[0].empty() ? 0 : lists[0].back().time), "the keys are not in order of time");
            auto way = key.size() == 3 ? easingOrStep(key[2]) : easing;
            // There is nothing between two pictures, so an index always jumps.
            if (property.name == "image") way.reset();
            const auto values = channels(property, key[1]);
            for (std::size_t i = 0; i < values.size(); ++i) lists[i].push_back({time, values[i], way});
        }
        return lists;
    }

    static std::vector<std::string> splitNames(std::string_view list) {
        std::vector<std::string> names(1);
        // Spaces are dropped wherever they stand: `arm, leg` gives `arm` and `leg`.
        for (const char letter : list) {
            if (letter == ',')
                names.emplace_back();
            else if (letter != ' ')
                names.back() += letter;
        }
        return names;
    }

    void readTrack(const std::string& target, const Json& given, std::optional<Easing> easing,
                   Rig::Animation& animation) {
        // The last dot divides, so part names may hold dots: `arm.l.turn` is the `turn` of
        // `arm.l`.
        const std::size_t dot = target.rfind('.');
        require(dot != std::string::npos, "unknown key");
        const Property& property = propertyNamed(target.substr(dot + 1));
        // A track is an object with settings or just its keys, and either may be a shared name. A
        // name that leads to a plain list is wrapped as it stands and looked up again below.
        const Json source = resolved(given).is_object() ? resolved(given) : Json::object({{"keys", given}});
        allowKeys(source, {"keys", "delay", "stagger", "speed", "gain", "repeat"});
        const auto lists = readKeys(property, resolved(source.at("keys")), easing);
        const float speed = numberOr(source, "speed", 1);
        require(speed >= 0.001f, "the speed must be above 0");
        const float gain = numberOr(source, "gain", 1);

        float delay = numberOr(source, "delay", 0);
        for (const int part : partsNamed(splitNames(target.substr(0, dot)))) {
            for (std::size_t i = 0; i < lists.size(); ++i) {
                keyCount_ += lists[i].size();
                require(keyCount_ <= kMaxKeys, "there are too many keys");
                Rig::Track track{part, property.values[i], delay, source.value("repeat", false), lists[i]};
                // Keys are stored as final values, because `poseAt` overwrites the rest value.
                // With a gain of 0.5, a turn of 30 on a rest of 10 becomes 25, and a scale of 1.5
                // on a rest of 2 becomes 2.5. Properties that replace ignore the gain.
                const float rest = rig_.parts[part].rest.*track.value;
                for (Rig::Key& key : track.keys) {
                    key.time /= speed;
                    if (property.effect == Effect::Adds) key.value = rest + key.value * gain;
                    if (property.effect == Effect::Multiplies) key.value = rest * (1 + (key.value - 1) * gain);
                }
                // In a loop the delay only shifts the phase, so it adds no length; otherwise the
                // animation has to last until the delayed track is over. The key times are already
                // divided by the speed here.
                animation.length = std::max(animation.length, track.keys.back().time + (animation.loops ? 0 : delay));
                animation.tracks.push_back(std::move(track));
            }
            // Parts start one after another: a delay of 0.2 and a stagger of 0.1 give 0.2, 0.3 and
            // 0.4. All values of one part share its delay.
            delay += numberOr(source, "stagger", 0);
        }
    }

    Rig rig_;
    Json sharedTracks_;
    // The merged entries of the animations read so far, for `like` to draw on.
    Json animationSources_ = Json::object();
    // Runs on over all animations of the file.
    std::size_t keyCount_ = 0;
    std::string place_;
};

} // namespace

std::optional<Rig> parseRig(std::string_view json, std::string_view fileName, std::string& fault) {
    // The parser calls this as it goes, so deep nesting ends the parse early. Returning true keeps
    // the value.
    const auto limitNesting = [](int depth, Json::parse_event_t, Json&) {
        require(depth <= kMaxNesting, "it is nested too deeply");
        return true;
    };
    RigReader reader;
    try {
        require(json.size() <= kMaxTextSize, "it is too large");
        // The two flags let the parser throw and make it skip comments in the text.
        return reader.read(Json::parse(json, limitNesting, true, true), fileName);
    } catch (const std::exception& error) {
        // Until the first part or animation is reached there is no place, and the message stands
        // alone.
        fault = (reader.place().empty() ? "" : reader.place() + ": ") + error.what();
        return std::nullopt;
    }
}

} // namespace engine
