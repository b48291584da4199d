/*
 * Turns the text layers of a level record into bubbles by cell. Each line is split at its commas,
 * layer by layer; the Bubbles layer decides how many positions there are, and the others add
 * props, locks, faces and halves at the same position. One colour shift is drawn before the first
 * line is read and used for the whole level, so bubbles of equal colour stay equal. The text
 * helpers at the end stand apart and share findText().
 */
#include "Board/Grid/Map.h"

#include "Foundation/Config/LevelCfg.h"
#include "Foundation/Util/StringUtil.h"
#include "KRKit/Util/KRRandomHelper.h"

namespace {

constexpr int kFirstShiftedLevel = 11;
/// Far beyond any level, so that a damaged count of lines cannot hold the game up.
constexpr int kMaxLines = 1000;

/// The codes of one line in all layers.
class LayoutLine {
public:
    LayoutLine(const LevelCfg& levelCfg, int line) {
        for (const LayoutLayerKeys& keys : kLayoutLayers) {
            const engine::Dictionary* lines = levelCfg.getLines(keys.layer);
            const auto* text = lines ? lines->get<engine::String>(std::to_string(line)) : nullptr;
            // A missing layer or line becomes an empty array, so size() and get() find no null
            // entry.
            layers_[toInt(keys.layer)] = text ? StringUtil::split(text->str(), ",") : engine::Array::create();
        }
    }

    int size() const { return static_cast<int>(layers_[toInt(LayoutLayer::Bubbles)]->size()); }

    template <class Code>
    Code get(LayoutLayer layer, int position) const {
        // The other layers may be shorter than that of the bubbles: a missing item reads as code
        // 0.
        const auto* item = layers_[toInt(layer)]->at<engine::String>(position);
        return static_cast<Code>(item ? item->intValue() : 0);
    }

    Bubble* createBubble(int position, BubbleColor kind) const {
        Bubble* bubble = Bubble::createWithColorAndProps(kind, get<BubbleProps>(LayoutLayer::Props, position));
        if (!bubble) return nullptr;
        bubble->changeLockSprite(get<int>(LayoutLayer::Locks, position));
        bubble->addOpenCloseSprite(get<BubbleOpenCloseStatus>(LayoutLayer::OpenClose, position));
        bubble->addDoubleLeftSprite(get<BubbleColor>(LayoutLayer::DoubleLeft, position));
        bubble->addDoubleRightSprite(get<BubbleColor>(LayoutLayer::DoubleRight, position));
        return bubble;
    }

private:
    std::array<engine::RefPtr<engine::Array>, kLayoutLayers.size()> layers_;
};

BubbleColor shifted(BubbleColor kind, int shift) {
    // Plain codes count from 1, so they are brought down to 0 for the wrap and back up after it.
    // If kPlainColorCount were 6, code 5 with a shift of 3 would give (4 + 3) % 6 + 1 = 2. Other
    // kinds pass unchanged.
    return isPlainColor(kind) ? static_cast<BubbleColor>((toInt(kind) - 1 + shift) % kPlainColorCount + 1) : kind;
}

std::optional<std::size_t> findText(const engine::Array* array, const engine::String* text) {
    // A null array or text ends the loop at once, and null items are passed over.
    for (std::size_t position = 0; array && text && position < array->size(); ++position) {
        const auto* item = array->at<engine::String>(position);
        if (item && item->str() == text->str()) return position;
    }
    return std::nullopt;
}

} // namespace

Map Map::initialBubblesWithLevel(int level, LevelCfg& levelCfg) {
    if (!levelCfg.getNewBubblesDic()) levelCfg.initNewBubblesDic();
    const bool keepsColors = level < kFirstShiftedLevel || levelCfg.getIsContainInitColor();
    const int shift = keepsColors ? 0 : korvane::KRRandomHelper::randomIntBetween(0, kPlainColorCount);

    Map map;
    for (int line = 1; line <= std::min(levelCfg.getTotalLine(), kMaxLines); ++line) {
        const LayoutLine codes(levelCfg, line);
        for (int position = 0; position < codes.size(); ++position) {
            const auto written = codes.get<BubbleColor>(LayoutLayer::Bubbles, position);
            if (written == BubbleColor::None) continue;
            const BubbleColor kind = shifted(written, shift);
            // The record names the first colour as it is written there, so the comparison uses the
            // code before the shift and the result the one after it.
            if (isPlainColor(kind) && written == levelCfg.getFirstBubble()) map.firstBubbleColor = kind;

            // A line that is too long runs on into the next, whose colours then win over it.
            const int index = rules::getFirstIndexOfLine(line) + position;
            // A cell that is already taken gives way to a plain colour only; any other kind is
            // skipped.
            if (map.bubbles.contains(index) && !isPlainColor(kind)) continue;
            // When no bubble can be created, the cell stays as it was.
            if (Bubble* bubble = codes.createBubble(position, kind)) map.bubbles.set(index, bubble);
        }
    }
    return map;
}

bool Map::containsStringObjectFromArray(const engine::Array* array, const engine::String* text) {
    return findText(array, text).has_value();
}

void Map::removeStringObjectFromArray(engine::Array* array, const engine::String* text) {
    if (const auto position = findText(array, text)) array->items().erase(array->items().begin() + *position);
}
