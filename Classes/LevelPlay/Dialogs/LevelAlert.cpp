/*
 * Builds the panel, menu and ribbon that a level's dialogs share and passes their codes to the
 * scene. A subclass calls initWithDelegate first, since it sets the scene pointer that send uses,
 * and then initPanel, since the helpers for placing, ribbon and fading work on the panel it sets.
 */
#include "LevelPlay/Dialogs/LevelAlert.h"

#include "Dialogs/Common/Widgets.h"
#include "Dialogs/LevelStart/LevelPlate.h"
#include "KRKit/Resolution/ResValue.h"
#include "engine/core/KeepAlive.h"

using namespace engine;
using namespace korvane;

namespace {

void cascadeOpacity(Node* node) {
    node->setCascadeOpacityEnabled(true);
    for (const auto& child : node->getChildren()) cascadeOpacity(child);
}

} // namespace

bool LevelAlert::initWithDelegate(AlertInfoDelegate* delegate) {
    // The cast gives null for a null delegate as well as for one of another type.
    scene_ = dynamic_cast<LevelAlertDelegate*>(delegate);
    return scene_ && AlertInfoBase::initWithDelegate(delegate);
}

void LevelAlert::initPanel(const std::string& backgroundFile, int menuZOrder) {
    art_.addSheet("AlertLayer/AlertButton.plist");
    setPanel(ui::panel(art_.texture(backgroundFile)));
    addChild(getPanel());
    panelMenu_ = ui::putMenu(getPanel(), AlertInfoMenu::create(), menuZOrder);
}

Point LevelAlert::centered(float phoneHeight, float tabletHeight) const {
    return {getPanel()->getContentCenter().x, resNumber(phoneHeight, tabletHeight)};
}

Sprite* LevelAlert::addRibbon(const std::string& titleFrame, float raise, int zOrder, bool hard) {
    const Size panel = getPanel()->getContentSize();
    Node* ribbon = ui::put(getPanel(), levelArt("AlertButton/level_bg.png", hard),
                           {panel.width / 2, panel.height - resNumber(40, 68)}, zOrder);
    return ui::putCentered(ribbon, titleFrame, raise);
}

void LevelAlert::fadeAsOne() {
    cascadeOpacity(getPanel());
}

void LevelAlert::send(int code) {
    // Comes before the call because senders such as buyButtonCallBack still use their members
    // after it returns.
    keepUntilFrameEnds(this);
    scene_->alertInfoDidClickedMenuItem(this, code);
}
