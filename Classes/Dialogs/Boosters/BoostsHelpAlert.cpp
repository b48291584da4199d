/*
 * Shows a panel with a table of four boosters and moves it on and off the screen. initWithDelegate
 * builds panel, title and table, then starts the entrance. type_ decides both which boosters the
 * rows show and how the panel moves: the start type uses the motions of SidePanelAlert, the other
 * one rises from below the window and sinks back. The table comes back to this alert for its rows.
 */
#include "Dialogs/Boosters/BoostsHelpAlert.h"

#include "Dialogs/Boosters/BoostsTableCell.h"
#include "Dialogs/Common/Lettering.h"
#include "Dialogs/Common/Motions.h"
#include "Dialogs/Common/Widgets.h"
#include "Foundation/Config/GameConfig.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace engine::actions;
using namespace korvane;

namespace {

constexpr const char* kCellIdentifier = "cellIdentifier";

// With its centre here, a panel no taller than the window is out of sight: in a window 1280 high
// the centre lies at -640 and the top edge at 0 or lower.
Point belowWindow() {
    return {winSize().width / 2, -winSize().height / 2};
}

} // namespace

BoostsHelpAlert* BoostsHelpAlert::createWithDelegate(AlertInfoDelegate* delegate, Type type) {
    return engine::create<BoostsHelpAlert>(
        [&](BoostsHelpAlert& alert) { return alert.initWithDelegate(delegate, type); });
}

bool BoostsHelpAlert::initWithDelegate(AlertInfoDelegate* delegate, Type type) {
    if (!AlertInfoBase::initWithDelegate(delegate)) return false;
    // Must be set before initAlert, because the table's rows are chosen by it.
    type_ = type;
    initAlert();
    if (type == Type::Start) {
        slideIn();
    } else {
        riseIn();
    }
    return true;
}

void BoostsHelpAlert::initAlert() {
    art_.addSheet("AlertLayer/BoostsHelpLayer.plist");
    art_.texture(ui::fontTexture(ui::missionsFont()));
    art_.texture(ui::fontTexture(ui::contentFont()));

    const bool french = KRLanguageHelper::getCurrentLanguage() == KRLanguageType::French;
    ui::addTitlePlate(initPanel(), french ? "BoostsHelpLayer/title_en.png" : localized("BoostsHelpLayer/title_{}.png"),
                      resPoint({360, 840}, {598, 1435}), 1);
    // The table goes into the panel, so initPanel has to have run before.
    initTableLayer();
}

void BoostsHelpAlert::initTableLayer() {
    const Size size = resSize({639, 720}, {1095, 1200});
    KRTableLayer* table = KRTableLayer::create(size, this);
    table->setTableDelegate(this);
    // Four rows fill the table exactly: 720 / 4 = 180 and 1200 / 4 = 300, the same heights that
    // BoostsTableCell gives itself. Change them together.
    table->setRowHeight(size.height / kRows);
    table->setTouchPriority(kTouchPriority);
    table->setClipToBounds(true);
    ui::put(getPanel(), table, getPanel()->getContentCenter() - size.center() - Point{0, resNumber(20, 30)});
}

KRTableLayerCell* BoostsHelpAlert::tableLayerCellForRow(KRTableLayer* table, unsigned row) {
    auto* cell = dynamic_cast<BoostsTableCell*>(table->dequeueReusableCellWithIdentifier(kCellIdentifier));
    if (!cell) cell = BoostsTableCell::create(kCellIdentifier);
    const BoostType first = type_ == Type::Start ? BoostType::LongAim : BoostType::Color;
    // The index is the booster's id less one, and refreshCellWithID adds the one again. A reused
    // cell still shows its former row, so it is refreshed just like a new one.
    const int index = toInt(first) - 1 + static_cast<int>(row);
    cell->setTag(index);
    cell->refreshCellWithID(index);
    return cell;
}

void BoostsHelpAlert::initGameInAlert() {
    const float heights[kRows] = {resNumber(698, 1385), resNumber(516, 1050), resNumber(334, 715), resNumber(152, 380)};
    for (int row = 0; row < kRows; ++row) {
        const auto id = static_cast<BoostType>(toInt(BoostType::Color) + row);
        Sprite* plate =
            ui::put(getPanel(), "BoostsHelpLayer/itemin_bg.png", {getPanel()->getContentCenter().x, heights[row]});
        const float middle = plate->getContentCenter().y;
        ui::put(plate, BoostsTableCell::getBoostIconSpriteFrame(id), {resNumber(88, 175), middle});

        const PropCfg* booster = GameConfig::sharedGameConfig()->getPropCfgWithID(id);
        // A booster without configuration keeps its plate and icon but gets no texts.
        if (!booster) continue;
        const auto addText = [&](const std::string& text, const std::string& font, Point anchor) {
            auto* label = ui::bitmapLabel(text, font, resNumber(450, 800), KRTextAlignment::Left);
            ui::put(plate, label, {resNumber(165, 296), middle + resNumber(10, 20)})->setAnchorPoint(anchor);
        };
        // Both texts hang on the same point, the name by its bottom left corner and the
        // description by its top left, so the one grows up and the other down without meeting.
        addText(booster->getName(), ui::missionsFont(), {0, 0});
        addText(booster->getDescription(), ui::contentFont(), {0, 1});
    }
}

void BoostsHelpAlert::riseIn() {
    setShowShadowLayer(true);
    ui::fadeShadowIn(getShadowLayer());
    getPanel()->setPosition(belowWindow());
    getPanel()->runAction(sequence(ease(Easing::ExponentialOut, moveTo(0.5f, winSize().center())),
                                   call([this] { showActionCallBack(); })));
}

void BoostsHelpAlert::slideOut() {
    // The way out has to match the way in that initWithDelegate chose. In both branches below it
    // is the panel that moves; for the boosters used in play, closeActionCallBack waits until it
    // is down.
    if (type_ == Type::Start) {
        SidePanelAlert::slideOut();
        return;
    }
    getPanel()->runAction(
        sequence(ease(Easing::ExponentialIn, moveTo(0.4f, belowWindow())), call([this] { closeActionCallBack(); })));
}
