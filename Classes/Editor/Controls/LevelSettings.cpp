/*
 * Copies a level's mode, flags and numbers into controls, and writes them back only when writeTo
 * is called. The switches change plain fields and then redraw their captions from them, while the
 * numbers live as text in the edit boxes until they are written. The level passed to the
 * constructor is not kept, so writeTo may be given another one.
 */
#include "Editor/Controls/LevelSettings.h"

#include "Dialogs/Common/Lettering.h"
#include "Dialogs/Common/Widgets.h"
#include "Editor/Controls/NumberBox.h"
#include "Editor/EditMetrics.h"
#include "Foundation/Config/LevelCfg.h"
#include "engine/render/StretchSprite.h"

using namespace engine;
using editor::px;

namespace {

constexpr float kSwitchY = 122;
constexpr float kBoxY = 183;
constexpr float kBoxCaptionY = 224;
constexpr Size kBoxSize{170, 54};
constexpr int kBoxTouchPriority = -149;
constexpr Color3 kBoxTextColor{255, 0, 0};

// One row drives both directions: initEditBox fills a box through get, and writeTo stores it
// through set. The name is at once the placeholder and the key of the caption's text.
constexpr struct {
    const char* name;
    float x;
    int (LevelCfg::*get)() const;
    void (LevelCfg::*set)(int);
} kBoxes[] = {
    {"BubbleTime:", 108, &LevelCfg::getBubbleOrTime, &LevelCfg::setBubbleOrTime},
    {"OneStar", 292, &LevelCfg::getOneStarScore, &LevelCfg::setOneStarScore},
    {"TwoStar", 476, &LevelCfg::getTwoStarScore, &LevelCfg::setTwoStarScore},
    {"ThreeStar", 660, &LevelCfg::getThreeStarScore, &LevelCfg::setThreeStarScore},
};

// Modes other than Time and Dragon turn into Bubble as soon as the controls are built, so writeTo
// stores Bubble for such a level even if no switch was tapped.
GameMode playable(GameMode mode) {
    return mode == GameMode::Time || mode == GameMode::Dragon ? mode : GameMode::Bubble;
}

const char* modeKey(GameMode mode) {
    if (mode == GameMode::Time) return "TimeMode";
    return mode == GameMode::Dragon ? "DragonMode" : "BubbleMode";
}

} // namespace

LevelSettings::LevelSettings(const LevelCfg& level)
    : gameMode_(playable(level.getGameMode())),
      isContainColor_(level.getIsContainInitColor()),
      isHardMode_(level.getIsHardMode()) {
    addSwitches();
    initEditBox(level);
}

void LevelSettings::addSwitches() {
    Menu* menu = ui::putMenu(this, Menu::create());
    const auto add = [&](float x, void (LevelSettings::*change)()) {
        const auto onPress = [=, this] {
            (this->*change)();
            refreshSwitches();
        };
        return ui::put(menu, EditButton::create(EditButton::Look::Setting, onPress), px(Point{x, kSwitchY}));
    };
    modeItem_ = add(139, &LevelSettings::modeChangeCallBack);
    colorItem_ = add(384, &LevelSettings::colorChangeCallBack);
    hardItem_ = add(629, &LevelSettings::hardChangeCallBack);
    // This has to wait until all three buttons exist, because refreshSwitches sets the text of
    // each.
    refreshSwitches();
}

void LevelSettings::refreshSwitches() {
    modeItem_->setKey(modeKey(gameMode_));
    colorItem_->setKey(isContainColor_ ? "NoRandomColor" : "RandomColor");
    hardItem_->setKey(isHardMode_ ? "HardMode" : "NoHardMode");
}

void LevelSettings::initEditBox(const LevelCfg& level) {
    SpriteFrame* background = ui::picture("GameLayer/boxbg.png")->getSpriteFrame();
    for (const auto& [name, x, get, set] : kBoxes) {
        // The box gets no background when the picture has no frame, since a StretchSprite is made
        // only from an existing one.
        EditBox* box = EditBox::create(px(kBoxSize), background ? make<StretchSprite>(background) : nullptr);
        box->setFont("Arial", px(30.0f));
        box->setFontColor(kBoxTextColor);
        box->setNumeric(true);
        box->setMaxLength(editor::kNumberBoxLength);
        box->setTouchPriority(kBoxTouchPriority);
        box->setPlaceholder(name);
        box->setText(std::to_string((level.*get)()));
        boxes_.emplace_back(ui::put(this, box, px(Point{x, kBoxY})));

        auto* caption = SystemLabel::create(EditButton::textFor(name), "Arial", px(22.0f));
        ui::put(this, caption, px(Point{x, kBoxCaptionY}))->setColor(ui::kLightInkColor);
    }
}

void LevelSettings::writeTo(LevelCfg& level) const {
    level.setGameMode(gameMode_);
    level.setIsContainInitColor(isContainColor_);
    level.setIsHardMode(isHardMode_);
    std::size_t box = 0;
    for (const auto& field : kBoxes) {
        // Boxes and rows are matched by position alone, so boxes_ has to keep the order of kBoxes.
        // If there are fewer boxes than rows, the remaining fields of the level stay as they are.
        if (box == boxes_.size()) break;
        (level.*field.set)(String::create(boxes_[box++]->getText())->intValue());
    }
}
