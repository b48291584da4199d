/*
 * Draws the prize wheel and turns it to a given sector. The disc is a node of its own that carries
 * the prize icons, so they turn with it, while the lights, pointer and title belong to the frame
 * and stand still. A spin hands the disc's present rotation to a motion object, copies its
 * rotation back at each step and calls the owner when it ends. Sector numbers are positions in the
 * prize list throughout.
 */
#include "Dialogs/Rewards/RouletteWheel.h"

#include <cmath>
#include <numbers>

#include "Dialogs/Common/Widgets.h"
#include "GameUtil/ScreenArt.h"
#include "KRKit/KRSupport/KRLabelSpriteFrame.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"
#include "KRKit/Util/KRRandomHelper.h"
#include "engine/actions/Actions.h"

using namespace engine;
using namespace engine::actions;
using namespace korvane;

namespace {

constexpr int kLights = 16;
constexpr std::string_view kTurning = "turning";

/// Clockwise from the top.
Point onCircle(Point middle, float radius, float degrees) {
    // Sine gives x and cosine gives y, so 0 degrees is the top and 90 degrees the right.
    const float angle = degrees * std::numbers::pi_v<float> / 180;
    return middle + Point{std::sin(angle), std::cos(angle)} * radius;
}

const char* lightFrame(int phase) {
    return phase % 2 == 0 ? "RouletteLayer/light_1.png" : "RouletteLayer/light_2.png";
}

void addAmount(Node* icon, int number) {
    const float middle = icon->getContentCenter().x;
    // A prize without a number shows a name picture in place of "x" and a count.
    if (number < 1) {
        ui::put(icon, "RouletteBonusLayer/gift_name.png", {middle, -resNumber(10, 10)});
        return;
    }
    auto* label = KRLabelSpriteFrame::create("x" + std::to_string(number), "RouletteBonusLayer/",
                                             "AlertLayer/RouletteBonusLayer.pvr.ccz");
    label->setAnchorPoint(kAnchorCenter);
    label->setCharacterOffset({resNumber(-6, -10), 0});
    ui::put(icon, label, {middle, -resNumber(25, 30)});
}

} // namespace

RouletteWheel::RouletteWheel(const spin::Prizes& prizes, ScreenArt& art) {
    Node* base = ui::panel(art.texture("AlertLayer/RouletteBottom.pvr.ccz"));
    setContentSize(base->getContentSize());
    setAnchorPoint(kAnchorCenter);
    ui::put(this, base, getContentCenter());

    wheel_ = ui::put(this, ui::panel(art.texture("AlertLayer/RouletteCenter.pvr.ccz")), getContentCenter());
    ui::put(wheel_, ui::enlargedPicture(art.texture("AlertLayer/RouletteUp.pvr.ccz")), wheel_->getContentCenter());
    initBonusItems(prizes);
    initLights();

    ui::putCentered(this, "RouletteTitleLayer/arrow.png");
    Sprite* plate = ui::putCentered(this, "RouletteTitleLayer/title_bg.png", getContentCenter().y + resNumber(48, 80));
    ui::putCentered(plate, localized("RouletteTitleLayer/title_{}.png"), resNumber(5, 10));
}

void RouletteWheel::initBonusItems(const spin::Prizes& prizes) {
    for (const auto& prize : prizes) {
        // The icons placed so far give the sector's number, and the half puts the icon in its
        // middle: the third prize stands at 2.5 sector angles.
        const float angle = SpinMotion::kSectorAngle * (static_cast<float>(prizes_.size()) + 0.5f);
        Sprite* icon =
            ui::put(wheel_, prize->getIconName(), onCircle(wheel_->getContentCenter(), resNumber(248.5f, 420), angle));
        icon->setRotation(angle);
        addAmount(icon, prize->getNumber());
        prizes_.emplace_back(icon);
    }
    // The wheel starts at a random turn. This is harmless to the result, since spinTo reads the
    // rotation before it sets out.
    wheel_->setRotation(static_cast<float>(KRRandomHelper::randomInt(360)));
}

void RouletteWheel::initLights() {
    const Point middle = resPoint({355, 358.55f}, {616, 613});
    for (int light = 0; light < kLights; ++light) {
        // Sixteen lights stand 22.5 degrees apart, so light 4 is at the right, at 90 degrees.
        const Point place = onCircle(middle, resNumber(344.35f, 590), 360.0f / kLights * light);
        lights_.emplace_back(ui::put(this, lightFrame(light), place));
    }
}

void RouletteWheel::startLightAnimation() {
    const auto showPhase = [this](int phase) {
        return call([this, phase] {
            for (int light = 0; light < kLights; ++light) lights_[light]->setSpriteFrameName(lightFrame(light + phase));
        });
    };
    // The lights were made in phase 0, so starting with phase 1 shows a change at once.
    runAction(repeatForever(sequence(showPhase(1), delay(1), showPhase(0), delay(1))));
}

void RouletteWheel::spinTo(int sector, std::function<void()> stopped) {
    motion_.emplace(wheel_->getRotation(), sector);
    stopped_ = std::move(stopped);
    startLightAnimation();
    schedule(kTurning, 0, [this](float dt) { updateRouletteSpinRotation(dt); });
}

void RouletteWheel::updateRouletteSpinRotation(float dt) {
    const bool turning = motion_->advance(dt);
    // Set before the check, so the last step also reaches the disc and it rests where the motion
    // ended.
    wheel_->setRotation(motion_->getRotation());
    if (turning) return;
    // Unscheduled first, so the callback runs once. It must not be empty, as calling an empty
    // function throws.
    unschedule(kTurning);
    stopped_();
}

Point RouletteWheel::getPrizePoint(int sector) const {
    return wheel_->convertToWorldSpace(prizes_.at(sector)->getPosition());
}
