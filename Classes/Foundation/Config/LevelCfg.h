/*
 * Keeps one level's settings in memory, along with its layout as one pair of forms per layer. The
 * settings are plain values that the setters store unchecked. The layout accessors named after a
 * layer all go through getLines, setLines and setFlat or getFlat, so they share one array.
 * Changing one form leaves the other as it was: the conversion methods must be called to bring
 * them together, and the line count belongs to that step too.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Foundation/Config/LevelLayout.h"
#include "Foundation/Config/LevelPointCfg.h"
#include "Foundation/GameCodes.h"
#include "engine/core/Values.h"

/// One level: its goal, limits, tutorial step and layout. After reading it holds the layout in one of the two forms
/// of LevelLayout.h, and the getters of the other give null until it is converted: the board reads the lines, the
/// editor the flat texts.
class LevelCfg : public engine::Object {
public:
    /// Never null: a missing key reads as 0, false or empty.
    static LevelCfg* create(const engine::Dictionary* level);
    // Accepts null, which gives an empty record. It can run again on the same object: settings are
    // overwritten and both booster tables replaced, but the level point stays.
    bool init(const engine::Dictionary* level);
    // Puts a new empty table in place rather than emptying the old one, so a holder of the old
    // table keeps its entries.
    void initBoosts() { boosts_ = engine::Dictionary::create(); }
    void initBoostsInGame() { boostsInGame_ = engine::Dictionary::create(); }

    int getLevel() const { return level_; }
    // Changes only the number in the record. GameConfig still finds the record under its old key,
    // while the editor's file name follows the new number.
    void setLevel(int value) { level_ = value; }
    GameMode getGameMode() const { return gameMode_; }
    void setGameMode(GameMode value) { gameMode_ = value; }
    /// Shots, or seconds in time mode.
    int getBubbleOrTime() const { return bubbleOrTime_; }
    void setBubbleOrTime(int value) { bubbleOrTime_ = value; }
    /// How many there are to free.
    int getAnimals() const { return animals_; }
    void setAnimals(int value) { animals_ = value; }

    // The three scores are stored as given; nothing here checks that they rise from one star to
    // three.
    int getOneStarScore() const { return oneStarScore_; }
    void setOneStarScore(int value) { oneStarScore_ = value; }
    int getTwoStarScore() const { return twoStarScore_; }
    void setTwoStarScore(int value) { twoStarScore_ = value; }
    int getThreeStarScore() const { return threeStarScore_; }
    void setThreeStarScore(int value) { threeStarScore_ = value; }

    /// The tutorial step; 0 for none.
    int getHelpStep() const { return helpStep_; }
    void setHelpStep(int value) { helpStep_ = value; }
    int getHelpType() const { return helpType_; }
    void setHelpType(int value) { helpType_ = value; }
    /// As written in the layout, before the colours are shifted.
    BubbleColor getFirstBubble() const { return firstBubble_; }
    void setFirstBubble(BubbleColor value) { firstBubble_ = value; }
    /// The boosters that the player is pointed to.
    const std::vector<BoostType>& getGuideBoosts() const { return guideBoosts_; }
    // Taken by value and moved in, so a caller that passes a temporary or moves its list avoids a
    // copy.
    void setGuideBoosts(std::vector<BoostType> value) { guideBoosts_ = std::move(value); }
    // Empty after init, since the level's record does not fill it.
    engine::Dictionary* getBoosts() const { return boosts_; }
    // Shares the caller's table instead of copying it, so later changes to that table show here.
    void setBoosts(engine::Dictionary* value) { boosts_ = value; }
    engine::Dictionary* getBoostsInGame() const { return boostsInGame_; }
    void setBoostsInGame(engine::Dictionary* value) { boostsInGame_ = value; }

    bool getIsShowRateLevel() const { return isShowRateLevel_; }
    void setIsShowRateLevel(bool value) { isShowRateLevel_ = value; }
    bool getIsNewLevel() const { return isNewLevel_; }
    void setIsNewLevel(bool value) { isNewLevel_ = value; }
    /// Whether the layout keeps its own colours instead of having them shifted at random.
    bool getIsContainInitColor() const { return isContainInitColor_; }
    void setIsContainInitColor(bool value) { isContainInitColor_ = value; }
    bool getIsHardMode() const { return isHardMode_; }
    void setIsHardMode(bool value) { isHardMode_ = value; }

    LevelPointCfg* getLevelPointCfg() const { return levelPointCfg_; }
    void setLevelPointCfg(LevelPointCfg* value) { levelPointCfg_ = value; }
    // Pages count from 1, so a level without a point is placed on the first page.
    int getPage() const { return levelPointCfg_ ? levelPointCfg_->getPage() : 1; }
    engine::Point getLevelMapPosition() const {
        return levelPointCfg_ ? levelPointCfg_->getLevelPosition() : engine::Point{};
    }

    // After a conversion from flat texts this counts blank lines as well, so it can exceed the
    // number of entries in a layer's dictionary.
    int getTotalLine() const { return totalLine_; }
    // Whoever adds or removes lines directly must set this too: dealNewBubblesToBubbles drops
    // lines beyond it and does nothing when it is 0 or less.
    void setTotalLine(int value) { totalLine_ = value; }

    /// Replaces the lines of all layers with those of the flat texts; returns the bubbles' lines.
    engine::Dictionary* initNewBubblesDic();
    /// Adds the lines of the flat texts to those held, and counts them.
    void dealBubblesToNewBubbles();
    /// Rebuilds the flat texts from the lines, if there are any.
    void dealNewBubblesToBubbles();

    // The layer's value is used as an index without a check, so the values of LayoutLayer must
    // start at 0 and stay below the size of kLayoutLayers.
    engine::Dictionary* getLines(LayoutLayer layer) const { return layers_[toInt(layer)].lines; }
    // Null removes the lines. Neither the flat text nor the line count follows the change.
    void setLines(LayoutLayer layer, engine::Dictionary* lines) { layers_[toInt(layer)].lines = lines; }
    engine::String* getFlat(LayoutLayer layer) const { return layers_[toInt(layer)].flat; }
    void setFlat(LayoutLayer layer, engine::String* flat) { layers_[toInt(layer)].flat = flat; }
    // Wraps the text in a new String, so the object returned by an earlier getFlat keeps its old
    // text.
    void changeFlat(LayoutLayer layer, std::string flat) { setFlat(layer, engine::String::create(std::move(flat))); }

    // Null here marks the whole record as having no lines: readLayout then takes the flat texts,
    // and dealNewBubblesToBubbles leaves them alone.
    engine::Dictionary* getNewBubblesDic() const { return getLines(LayoutLayer::Bubbles); }
    void setNewBubblesDic(engine::Dictionary* lines) { setLines(LayoutLayer::Bubbles, lines); }
    // Its number of cells sets the length of all layers in a conversion, so a longer text in
    // another layer is cut to it.
    engine::String* getBubbleString() const { return getFlat(LayoutLayer::Bubbles); }
    void setBubbleString(engine::String* flat) { setFlat(LayoutLayer::Bubbles, flat); }
    void changeBubbleString(std::string flat) { changeFlat(LayoutLayer::Bubbles, std::move(flat)); }

    // These accessors work on the layer called Props, whatever their names say.
    engine::Dictionary* getNewFogBubblesDic() const { return getLines(LayoutLayer::Props); }
    void setNewFogBubblesDic(engine::Dictionary* lines) { setLines(LayoutLayer::Props, lines); }
    engine::String* getFogString() const { return getFlat(LayoutLayer::Props); }
    void setFogString(engine::String* flat) { setFlat(LayoutLayer::Props, flat); }
    void changeFogString(std::string flat) { changeFlat(LayoutLayer::Props, std::move(flat)); }

    engine::Dictionary* getNewLockBubblesDic() const { return getLines(LayoutLayer::Locks); }
    void setNewLockBubblesDic(engine::Dictionary* lines) { setLines(LayoutLayer::Locks, lines); }
    engine::String* getLockString() const { return getFlat(LayoutLayer::Locks); }
    void setLockString(engine::String* flat) { setFlat(LayoutLayer::Locks, flat); }
    void changeLockString(std::string flat) { changeFlat(LayoutLayer::Locks, std::move(flat)); }

    // The dictionary and the text below are two forms of one layer, OpenClose, though they are
    // named differently.
    engine::Dictionary* getNewMonsterDic() const { return getLines(LayoutLayer::OpenClose); }
    void setNewMonsterDic(engine::Dictionary* lines) { setLines(LayoutLayer::OpenClose, lines); }
    engine::String* getOpenCloseString() const { return getFlat(LayoutLayer::OpenClose); }
    void setOpenCloseString(engine::String* flat) { setFlat(LayoutLayer::OpenClose, flat); }
    void changeOpenCloseString(std::string flat) { changeFlat(LayoutLayer::OpenClose, std::move(flat)); }

    engine::Dictionary* getNewDoubleLeftDic() const { return getLines(LayoutLayer::DoubleLeft); }
    void setNewDoubleLeftDic(engine::Dictionary* lines) { setLines(LayoutLayer::DoubleLeft, lines); }
    engine::String* getDoubleColorLeftString() const { return getFlat(LayoutLayer::DoubleLeft); }
    void setDoubleColorLeftString(engine::String* flat) { setFlat(LayoutLayer::DoubleLeft, flat); }
    void changeDoubleLeftString(std::string flat) { changeFlat(LayoutLayer::DoubleLeft, std::move(flat)); }

    engine::Dictionary* getNewDoubleRightDic() const { return getLines(LayoutLayer::DoubleRight); }
    void setNewDoubleRightDic(engine::Dictionary* lines) { setLines(LayoutLayer::DoubleRight, lines); }
    engine::String* getDoubleColorRightString() const { return getFlat(LayoutLayer::DoubleRight); }
    void setDoubleColorRightString(engine::String* flat) { setFlat(LayoutLayer::DoubleRight, flat); }
    void changeDoubleRightString(std::string flat) { changeFlat(LayoutLayer::DoubleRight, std::move(flat)); }

private:
    // The two forms of one layer. Either may be null, and after a conversion both are set until
    // one of them is changed.
    struct Layer {
        engine::RefPtr<engine::Dictionary> lines;
        engine::RefPtr<engine::String> flat;
    };

    void readLayout(const engine::Dictionary* level);

    int level_ = 0;
    GameMode gameMode_ = GameMode::Bubble;
    int bubbleOrTime_ = 0;
    int animals_ = 0;
    int oneStarScore_ = 0;
    int twoStarScore_ = 0;
    int threeStarScore_ = 0;
    int helpStep_ = 0;
    int helpType_ = 0;
    BubbleColor firstBubble_ = BubbleColor::None;
    std::vector<BoostType> guideBoosts_;
    engine::RefPtr<engine::Dictionary> boosts_;
    engine::RefPtr<engine::Dictionary> boostsInGame_;
    bool isShowRateLevel_ = false;
    // True only for an object on which init has not run; a record without the key gives false.
    bool isNewLevel_ = true;
    bool isContainInitColor_ = false;
    bool isHardMode_ = false;
    // Not read from the level's record: it is null until setLevelPointCfg is called, and the page
    // and map position then use their fallbacks.
    engine::RefPtr<LevelPointCfg> levelPointCfg_;
    int totalLine_ = 0;
    // Sized from kLayoutLayers, so each layer listed there has its slot.
    std::array<Layer, kLayoutLayers.size()> layers_;
};
