/*
 * Builds the scrolling map with its buttons and brings the marker to its place. The set-up has a
 * fixed order: the buttons go into the scroller, the start offset is read from a button's
 * position, and visibility can be judged only after the scroller has been moved. The marker is
 * added separately by initRoleSprite, which relies on the front and behind points that the set-up
 * has stored. A finished walk reports its level through the same delegate call as a tap.
 */
#include "MainMenu/Map/MapLayer.h"

#include <algorithm>

#include "Dialogs/Common/Widgets.h"
#include "Foundation/Config/LevelEditManager.h"
#include "Foundation/Config/LevelPointCfg.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Util/DictionaryPath.h"
#include "KRKit/Resolution/ResValue.h"
#include "MainMenu/Map/CloudShadows.h"
#include "MainMenu/Map/KRLazyScrollLayer.h"
#include "MainMenu/Map/LevelPointMenu.h"
#include "MainMenu/Map/LevelPointMenuSprite.h"
#include "MainMenu/Map/MapPages.h"
#include "engine/actions/Actions.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace engine::actions;
using namespace korvane;

namespace {

// For levels up to this one the map opens at its very bottom.
constexpr int kLevelsOnFirstScreen = 5;
/// Of the buttons and the marker in the scroller.
constexpr int kOnMapZOrder = 1;

/// From a button up to the marker, which makes room for the level's stars.
Point markerLift(bool overStars) {
    return {0, overStars ? resNumber(125, 215) : resNumber(100, 175)};
}

Point markerShift() {
    return {resNumber(5, 10), 0};
}

} // namespace

MapLayer* MapLayer::createWithLevel(int level, MapLayerDelegate* delegate) {
    return engine::create<MapLayer>(&MapLayer::initWithLevel, level, delegate);
}

bool MapLayer::initWithLevel(int level, MapLayerDelegate* delegate) {
    delegate_ = delegate;
    // A level outside the range is moved to its nearer end, so that later look-ups of level_ in
    // levelPoints_ find a button.
    level_ = std::clamp(level, 1, kLevelCount);
    // Needed before anything is built: pageOf and the button positions read this table.
    levelPointsDic_ = LevelEditManager::sharedInstance()->getLevelPointsDic();

    addScroller();
    addLevelButtons();
    setFontAndBehindPoint();
    scroller_->setContentOffset({0, -startOffset()}, false);
    dealPointsVisible();
    return true;
}

int MapLayer::pageOf(int level) const {
    return mapPages::pageOf(levelPointsDic_, level);
}

Point MapLayer::getLevelPointsPosition(int level, int page) const {
    const LevelPointCfg* point = LevelPointCfg::create(mapPages::entryOf(levelPointsDic_, level));
    // On its own page a level gets its stored position. Asked for on another, it moves by one page
    // height for each page between: a level of page 3 asked for on page 4 lies one height further
    // up.
    return point->getLevelPosition() + Point{0, (page - point->getPage()) * mapPages::size().height};
}

void MapLayer::addScroller() {
    std::vector<std::string> files;
    for (int page = 1; page <= mapPages::kCount; ++page) files.push_back(mapPages::file(page));
    const Size page = mapPages::size();

    // Map pages count from 1, but the list of files starts at index 0, hence the minus one.
    scroller_ = KRLazyScrollLayer::create(pageOf(level_) - 1, winSize(), {page.width, page.height * mapPages::kCount},
                                          std::move(files));
    scroller_->setAnchorPoint({0, 0});
    scroller_->setStyle(KRScrollLayerStyle::Vertical);
    scroller_->setBounces(KRScrollLayerBounces::None);
    scroller_->setDelegate(delegate_);
    scroller_->setPageLoadedCallback([this](Node* loaded) { delegate_->createCloud(loaded); });
    addChild(scroller_);
}

void MapLayer::addLevelButtons() {
    pointsMenu_ = ui::putMenu(scroller_, LevelPointMenu::create(), kOnMapZOrder);
    for (int level = 1; level <= kLevelCount; ++level) {
        auto* button = LevelPointMenuSprite::createWithLevel(
            level, [this](MenuItem* sender) { delegate_->pagePointClickedCallBack(sender->getTag()); });
        button->setPosition(getLevelPointsPosition(level, pageOf(level)));
        // The last argument is the tag, from which the click callback reads the level.
        pointsMenu_->addChild(button, level == gameUser().getUnlockLevel() ? 1 : 0, level);
        levelPoints_.set(level, button);
    }
}

void MapLayer::setFontAndBehindPoint() {
    // The walk starts on the level before. For level 8 that is level 7 on its own page; up to
    // level 5, the level before is placed on the page of level_ itself.
    setFrontPointWithIndex(level_ - 1, pageOf(level_ <= kLevelsOnFirstScreen ? level_ : level_ - 1));
    setBehindPointWithIndex(level_, pageOf(level_));
    if (!arrivesWalking()) return;
    LevelPointMenuSprite* goal = levelPoints_.get(level_);
    // For a walk the goal is shown locked and disabled, until doParticle opens it.
    goal->changeSpriteFrame(false, goal->getGameMode());
}

void MapLayer::setFrontPointWithIndex(int level, int page) {
    frontPoint_ = getLevelPointsPosition(level, page) + markerShift();
}

void MapLayer::setBehindPointWithIndex(int level, int page) {
    behindPoint_ = getLevelPointsPosition(level, page);
}

float MapLayer::startOffset() const {
    if (level_ <= kLevelsOnFirstScreen) return 0;
    const float pageHeight = mapPages::size().height;
    const float mapHeight = pageHeight * mapPages::kCount;
    const float highest = mapHeight - winSize().height;

    const float y = levelPoints_.get(level_)->getPositionY();
    // Puts the level in the middle of the window. With pages of 1000 and a window of 800, a level
    // at 10000 gives 9600.
    float offset = y - winSize().height / 2;
    // In the same example the map is 23000 high. A level at 22600 lies in the top half page, so
    // its 22200 grows to 22700, which the next line turns into the highest offset, 22200.
    if (mapHeight - y <= pageHeight / 2) offset += pageHeight / 2;
    // An offset beyond the foot of the top page snaps to the very top, so the map does not stop
    // just short of its end.
    return offset > mapHeight - pageHeight ? highest : std::clamp(offset, 0.0f, highest);
}

void MapLayer::dealPointsVisible() {
    // Positions are those of the centres, so without a margin a button would vanish while part of
    // it is still on screen.
    const float margin = resNumber(87, 146);
    const float top = winSize().height + margin;
    // All buttons have the menu as parent, so one transform serves them all. It changes with
    // scrolling and has to be taken anew on each call.
    const Affine toScreen = pointsMenu_->nodeToWorld();
    for (const auto& [level, button] : levelPoints_) {
        const float y = toScreen.apply(button->getPosition()).y;
        const bool visible = y >= -margin && y <= top;
        button->setVisible(visible);
        button->showHardModeLight(visible);
    }
}

bool MapLayer::arrivesWalking() const {
    // The test names the arrivals that do not walk, so a new kind of arrival walks unless it is
    // added here.
    const MainMenuAlertType arrival = delegate_->getMainMenuAlertType();
    return arrival != MainMenuAlertType::Plain && arrival != MainMenuAlertType::LevelReplayed;
}

void MapLayer::initRoleSprite() {
    // There are three cases: a plain arrival only places the marker, a replayed level also opens
    // at once, and all others open the level at the end of the walk.
    if (arrivesWalking()) return walkMarker();
    placeMarker();
    if (delegate_->getMainMenuAlertType() == MainMenuAlertType::LevelReplayed) openMapLevel();
}

Node* MapLayer::addMarker(int level, Point position) {
    Sprite* marker = ui::put(scroller_, "MainMenuLayer/drgon_icon.png", position, kOnMapZOrder);
    marker->setTag(level);
    return marker;
}

void MapLayer::placeMarker() {
    // The marker stands on the unlocked level, which need not be the level_ that the map is
    // centred on. The clamp keeps an unlock level past the last button from finding none.
    const int level = std::clamp(gameUser().getUnlockLevel(), 1, kLevelCount);
    const bool hasStars = objectAtPath(gameUser().getLevelStarDic(), std::to_string(level)) != nullptr;
    rolePoint_ = levelPoints_.get(level)->getPosition() + markerShift() + markerLift(hasStars);

    Node* marker = addMarker(level, rolePoint_);
    marker->setOpacity(0);
    marker->runAction(fadeIn(0.5f));
}

void MapLayer::walkMarker() {
    // No level can be tapped during the walk; openMapLevel turns the menu on again, so the
    // sequence has to reach its end.
    pointsMenu_->setEnabled(false);
    rolePoint_ = behindPoint_ + markerLift(false);
    LevelPointMenuSprite* goal = levelPoints_.get(level_);
    // The burst comes at 0.3 seconds and the goal is fully open at about 0.7. The marker sets off
    // at 1.1, arrives at 1.9, and the level opens at 2.1.
    addMarker(level_, frontPoint_ + markerLift(true))
        ->runAction(sequence(after(0.3f, [goal] { goal->doParticle(); }), delay(0.8f),
                             sineOut(moveTo(0.8f, rolePoint_)), call([goal] { goal->doLightAction(); }),
                             after(0.2f, [this] { openMapLevel(); })));
}

void MapLayer::openMapLevel() {
    delegate_->pagePointClickedCallBack(level_);
    pointsMenu_->setEnabled(true);
}

void MapLayer::createCloudSprite() {
    // Goes over a copy of the list, so the loop stays valid if the container's children change
    // meanwhile.
    for (Node* child : Vector<Node>(scroller_->getContainer()->getChildren())) createCloudSprite(child);
}

void MapLayer::createCloudSprite(Node* page) {
    initCloudSprite(page);
}

void MapLayer::doFingerClickAction(int level) {
    if (auto* button = levelPoints_.get(level)) button->doFingerClickAction();
}

void MapLayer::stopFingerClickAction(int level) {
    if (auto* button = levelPoints_.get(level)) button->stopFingerClickAction();
}

void MapLayer::stopWhenRelease() {
    cleanup();
}

void MapLayer::refreshLanguageUI() {
    scroller_->refreshLanguageUI();
}
