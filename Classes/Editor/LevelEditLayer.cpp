/*
 * Builds the editing screen for one level and saves the level on the way out. The desk carries the
 * grid, the palette, the settings and the buttons; cell taps go from the grid to the cell editor,
 * and changes of the lines come back as a new title. The settings and the grid hold the edited
 * state until saveItemCallBack copies both into the level's configuration. Both exits save first
 * and then go through leaveFor.
 */
#include "Editor/LevelEditLayer.h"

#include <algorithm>

#include "Dialogs/Common/Widgets.h"
#include "Editor/Controls/Palette.h"
#include "Editor/EditGameLayer.h"
#include "Editor/EditMainLayer.h"
#include "Editor/EditMetrics.h"
#include "Editor/Grid/GridLayout.h"
#include "Foundation/Config/LevelEditManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace editor;
using Look = EditButton::Look;

namespace {

constexpr Color4 kBackgroundColor{30, 22, 62, 255};
constexpr float kRowToolY = 274;
constexpr float kExitY = 50;

constexpr Color4 kNoticeColor{150, 20, 40, 240};
constexpr float kNoticeSeconds = 6;
constexpr float kNoticePadding = 20;

/// A band across the screen, clear of the goal banner, which goes away by itself.
Node* createNotice(const std::string& text) {
    const float padding = px(kNoticePadding);
    // The height of 0 leaves the label to grow with its wrapped text, and the band takes its
    // height from it.
    auto* label = SystemLabel::create(text, "Arial", px(26.0f), {winSize().width - 2 * padding, 0});
    auto* band = ColorLayer::create(kNoticeColor, {winSize().width, label->getContentSize().height + 2 * padding});
    ui::put(band, label, band->getContentCenter());
    band->setPosition({0, winSize().height * 2 / 3});
    band->runAction(actions::sequence(actions::delay(kNoticeSeconds), actions::removeSelf()));
    return band;
}

} // namespace

Scene* LevelEditLayer::scene(int level) {
    return Scene::createWith(create(level));
}

LevelEditLayer* LevelEditLayer::create(int level) {
    return engine::create<LevelEditLayer>(&LevelEditLayer::init, level);
}

// The order matters: the pictures are loaded before anything is built from them, and initLayer
// makes the desk and the grid that initWithLevelCfg fills.
bool LevelEditLayer::init(int level) {
    level_ = level;
    levelCfg_ = LevelEditManager::sharedInstance()->getLevelCfgWithLevel(level);
    loadResources();
    initLayer();
    initWithLevelCfg();
    return true;
}

void LevelEditLayer::loadResources() {
    for (const char* sheet : {"GameLayer/GameLayer.plist", "GameLayer/BubbleLayer.plist", "Editor/Editor.plist"}) {
        art_.addSheet(sheet);
    }
}

void LevelEditLayer::initLayer() {
    Node* desk = desk_ = addDesk();
    // Both callbacks use members that are set further down. That works because taps come later,
    // and the lines first change when initWithLevelCfg fills the grid, by which time the title
    // label exists.
    grid_ = EditGrid::create(px(Size{kDeskSize.width, kGridTop - kGridBottom}),
                             {.cellTapped = [this](BubbleMenuSprite& cell) { cellEditor_->bubbleItemCallBack(cell); },
                              .linesChanged = [this] { refreshTitle(); }});
    // Behind the palette and controls pictures, which lie on the desk at the default order.
    ui::put(desk, grid_.get(), px(Point{0, kGridBottom}), -1);
    ui::putMenu(desk, Palette::create(cellEditor_.emplace(*grid_)));
    titleLabel_ = ui::put(desk, SystemLabel::create("", "Arial", px(40.0f)), px(Point{kDeskSize.width / 2, kExitY}));
    menu_ = ui::putMenu(desk, Menu::create());
    addRowTools();
    addExits();
}

void LevelEditLayer::initWithLevelCfg() {
    settings_ = ui::put(desk_.get(), LevelSettings::create(*levelCfg_), {0, 0});
    GridLayout::initBubbleSprites(*grid_, *levelCfg_);
}

Node* LevelEditLayer::addDesk() {
    addChild(ColorLayer::create(kBackgroundColor));
    const Size size = px(kDeskSize);
    Node* desk = ui::put(this, Node::create(), winSize().center());
    desk->setContentSize(size);
    desk->setAnchorPoint(kAnchorCenter);
    // The smaller ratio keeps the whole desk in sight: on a screen 1.2 times as wide as the desk
    // and just as high, the scale is 1 and the background shows at the sides.
    desk->setScale(std::min(winSize().width / size.width, winSize().height / size.height));
    ui::put(desk, "Editor/palette.png", {0, px(kGridTop)})->setAnchorPoint({0, 0});
    ui::put(desk, "Editor/controls.png", {0, 0})->setAnchorPoint({0, 0});
    return desk;
}

EditButton* LevelEditLayer::addButton(Look look, const char* key, Point pixels, std::function<void()> onPress) {
    EditButton* button = ui::put(menu_, EditButton::create(look, std::move(onPress)), px(pixels));
    button->setKey(key);
    return button;
}

void LevelEditLayer::addRowTools() {
    addButton(Look::Tool, "AddRow", {108, kRowToolY}, [this] { grid_->addRowCallBack(); });
    addButton(Look::Tool, "LessRow", {292, kRowToolY}, [this] { grid_->lessRowCallBack(); });
    // The key names the present state, not what a press will do. The first keys of this button and
    // the next must therefore match the grid's starting values, labels hidden and two lines at a
    // time.
    showAddLessItem_ = addButton(Look::Tool, "NoShowAddLess", {476, kRowToolY}, [this] {
        grid_->addLessShowAction();
        showAddLessItem_->setKey(grid_->getShowAddLess() ? "ShowAddLess" : "NoShowAddLess");
    });
    addOneTwoItem_ = addButton(Look::Tool, "AddTwo", {660, kRowToolY}, [this] {
        grid_->addOneTwoAction();
        addOneTwoItem_->setKey(grid_->getAddOneLine() ? "AddOne" : "AddTwo");
    });
}

void LevelEditLayer::addExits() {
    addButton(Look::Back, "Back", {108, kExitY}, [this] { backItemCallBack(); });
    addButton(Look::Play, "Play", {660, kExitY}, [this] { playItemCallBack(); });
}

void LevelEditLayer::refreshTitle() {
    // Level 12 with 30 lines reads "Level 12(30)"; lines of hidden cells count too.
    titleLabel_->setString(format("Level %d(%d)", level_, grid_->getLineIndexOfBottomBubble()));
}

int LevelEditLayer::countAnimals() const {
    // The mode comes from the settings on screen, since the configuration gets it only with the
    // save.
    if (settings_->getGameMode() != GameMode::Dragon) return 0;
    return static_cast<int>(std::ranges::count_if(grid_->getBubbleDic(), [](const auto& entry) {
        return entry.second->isShown() && entry.second->getBubbleColor() == BubbleColor::Animal;
    }));
}

bool LevelEditLayer::saveItemCallBack() {
    // The texts written below have one code for every index of the grid. Without this mark, the
    // next load could take them for the older layout and shift the cells.
    levelCfg_->setIsNewLevel(true);
    levelCfg_->setLevel(level_);
    levelCfg_->setAnimals(countAnimals());
    settings_->writeTo(*levelCfg_);
    levelCfg_->changeBubbleString(GridLayout::editBubbleString(*grid_));
    levelCfg_->changeFogString(GridLayout::editPropsString(*grid_));
    levelCfg_->changeLockString(GridLayout::editLockString(*grid_));
    levelCfg_->changeOpenCloseString(GridLayout::editOpenCloseString(*grid_));
    levelCfg_->changeDoubleRightString(GridLayout::editDoubleRightString(*grid_));
    levelCfg_->changeDoubleLeftString(GridLayout::editDoubleLeftString(*grid_));
    return LevelEditManager::sharedInstance()->saveEditLevelCfgFile(levelCfg_);
}

void LevelEditLayer::backItemCallBack() {
    const bool isWritten = saveItemCallBack();
    leaveFor(EditMainLayer::sceneWithLevel(level_), isWritten);
}

void LevelEditLayer::playItemCallBack() {
    // Saved before the game scene is created, so that a level loaded there is the edited one.
    const bool isWritten = saveItemCallBack();
    leaveFor(EditGameLayer::sceneWithLevel(level_, settings_->getGameMode()), isWritten);
}

// Without a next scene the screen stays usable, with the save already done. Otherwise the buttons
// are switched off, so that a second press during the fade cannot start another change of scene. A
// failed write does not hold the user back; the notice goes on the next scene because this one is
// about to disappear.
void LevelEditLayer::leaveFor(Scene* next, bool isWritten) {
    if (!next) return;
    menu_->setEnabled(false);
    if (!isWritten) {
        const std::string path = LevelEditManager::getEditLevelCfgFile(level_);
        next->addChild(createNotice(EditButton::textFor("WriteFailed") + "\n" + path));
    }
    Director::shared().replaceScene(next, kFadeSeconds);
}
