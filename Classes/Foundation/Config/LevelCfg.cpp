/*
 * Reads a level record and converts its layout between lines and flat texts. The bubbles layer
 * leads: its lines decide which form a record is in, and its flat text sets the number of cells
 * for all layers.
 */
#include "Foundation/Config/LevelCfg.h"

#include "Foundation/Util/DictionaryPath.h"
#include "Foundation/Util/TextUtil.h"

using namespace engine;

LevelCfg* LevelCfg::create(const Dictionary* level) {
    return engine::create<LevelCfg>(&LevelCfg::init, level);
}

bool LevelCfg::init(const Dictionary* level) {
    level_ = intAtPath(level, "LevelID");
    gameMode_ = static_cast<GameMode>(intAtPath(level, "type"));
    oneStarScore_ = intAtPath(level, "goalscore_1");
    twoStarScore_ = intAtPath(level, "goalscore_2");
    threeStarScore_ = intAtPath(level, "goalscore");
    bubbleOrTime_ = intAtPath(level, "BubbleOrTime");
    firstBubble_ = static_cast<BubbleColor>(intAtPath(level, "firstbubble"));
    helpStep_ = intAtPath(level, "helpstep");
    helpType_ = intAtPath(level, "helptype");
    animals_ = intAtPath(level, "animals");
    isNewLevel_ = boolAtPath(level, "IsNewLevel");
    isContainInitColor_ = intAtPath(level, "IsContainColor") != 0;
    isHardMode_ = intAtPath(level, "IsHardMode") != 0;
    isShowRateLevel_ = intAtPath(level, "IsRate") != 0;

    guideBoosts_.clear();
    // A 0 stands for no booster and is dropped. The list is cleared first because init may run
    // again on the same object.
    for (const int id : splitInts(stringAtPath(level, "guideboosts")->str())) {
        if (id != 0) guideBoosts_.push_back(static_cast<BoostType>(id));
    }

    readLayout(level);
    initBoosts();
    initBoostsInGame();
    return true;
}

void LevelCfg::readLayout(const Dictionary* level) {
    totalLine_ = intAtPath(level, "TotalLine");
    for (const auto& keys : kLayoutLayers) setLines(keys.layer, dictionaryAtPath(level, keys.perLine));

    // This test needs the lines set by the loop above. When the bubbles have lines, the flat texts
    // of all layers become null, even for a layer without lines.
    const bool isFlat = !getNewBubblesDic();
    for (const auto& keys : kLayoutLayers) setFlat(keys.layer, isFlat ? stringAtPath(level, keys.flat) : nullptr);
}

Dictionary* LevelCfg::initNewBubblesDic() {
    // addLayoutLines keeps lines that it finds, so old ones must go first or edits to the flat
    // texts would be ignored.
    for (Layer& layer : layers_) layer.lines.reset();
    dealBubblesToNewBubbles();
    return getNewBubblesDic();
}

void LevelCfg::dealBubblesToNewBubbles() {
    const String* bubbles = getBubbleString();
    const std::size_t cellCount = bubbles ? splitInts(bubbles->str()).size() : 0;
    for (auto& [lines, flat] : layers_) {
        if (!lines) lines = Dictionary::create();
        // Each layer is given the same cell count, so each pass yields the same total.
        totalLine_ = addLayoutLines(flat ? flat->str() : "", cellCount, *lines);
    }
}

void LevelCfg::dealNewBubblesToBubbles() {
    if (!getNewBubblesDic() || totalLine_ <= 0) return;
    // A layer without lines becomes a text of zeros as long as the others.
    for (auto& [lines, flat] : layers_) flat = String::create(flattenLayoutLines(lines, totalLine_));
}
