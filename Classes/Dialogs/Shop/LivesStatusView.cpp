/*
 * Shows the heart with the player's lives and, under it, a title and countdown that depend on one
 * of three states. currentStatus works the state out afresh from the user's data, and refresh
 * compares it with status_, the state on display. When the two differ, showStatus swaps the title
 * and moves the parts to the places for the current language; the lives and the time are rewritten
 * on each refresh.
 */
#include "Dialogs/Shop/LivesStatusView.h"

#include <algorithm>
#include <array>

#include "Dialogs/Common/Lettering.h"
#include "Dialogs/Common/Motions.h"
#include "Dialogs/Common/Widgets.h"
#include "Dialogs/TopBar/LifeClock.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Save/LocalTime.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"

using namespace engine;
using namespace korvane;
using enum KRLanguageType;

namespace {

constexpr const char* kTexture = "AlertLayer/BuyLivesLayer.pvr.ccz";

/// The middle of a title and the start of the countdown beside it, in pixels of a phone and of a tablet.
struct LinePlaces {
    float title, tabletTitle;
    float time, tabletTime;
};

// Full has no entry, since placesFor gives it one place for all languages.
struct LanguagePlaces {
    KRLanguageType language;
    LinePlaces unlimited;
    LinePlaces refilling;
};

constexpr std::array<LanguagePlaces, 9> kPlaces = {{
    {English, {285, 468, 440, 740}, {300, 495, 410, 700}},
    {Chinese, {285, 477, 375, 630}, {287, 485, 400, 680}},
    {TraditionalChinese, {285, 477, 375, 630}, {287, 485, 400, 680}},
    {Russian, {285, 490, 475, 830}, {300, 525, 520, 890}},
    {Spanish, {285, 498, 475, 830}, {300, 525, 465, 800}},
    {Arabic, {440, 750, 280, 480}, {435, 760, 325, 570}},
    {Portuguese, {285, 468, 450, 750}, {300, 495, 490, 850}},
    {French, {285, 468, 450, 780}, {300, 495, 460, 810}},
    {Italian, {300, 510, 440, 740}, {300, 515, 450, 770}},
}};

LinePlaces placesFor(CountTimeStatus status) {
    // The two zeros are the countdown's place, which has no effect because the label is hidden in
    // this state.
    if (status == CountTimeStatus::Full) return {363, 623, 0, 0};
    const auto found = std::ranges::find(kPlaces, KRLanguageHelper::getCurrentLanguage(), &LanguagePlaces::language);
    // A language without an entry takes the first one, so English has to stay at the front.
    const LanguagePlaces& places = found == kPlaces.end() ? kPlaces.front() : *found;
    return status == CountTimeStatus::Unlimited ? places.unlimited : places.refilling;
}

const char* titleOf(CountTimeStatus status) {
    if (status == CountTimeStatus::Full) return "AlertLayer/full_title_{}.png";
    return status == CountTimeStatus::Unlimited ? "AlertLayer/endless_title_{}.png" : "AlertLayer/next_title_{}.png";
}

CountTimeStatus currentStatus() {
    // Asked first, so unlimited lives win even when the ordinary lives are full too.
    if (gameUser().checkWhetherShowEndlessLife()) return CountTimeStatus::Unlimited;
    return livesAreFull() ? CountTimeStatus::Full : CountTimeStatus::Refilling;
}

std::string timeText(CountTimeStatus status) {
    if (status == CountTimeStatus::Full) return {};
    if (status == CountTimeStatus::Unlimited) return countdownText(gameUser().getEndlessLifeEndTime() - localTime());
    // The remainder leaves the wait for the next life alone: with the refresh time two and a half
    // life periods ahead, the label shows half a period.
    return countdownText((gameUser().getRefreshTime() - localTime()) % GameUser::kSecondsPerLife);
}

} // namespace

LivesStatusView::LivesStatusView(Size panelSize) {
    const Point heart{panelSize.width / 2, resNumber(655, 1114)};
    ui::put(this, "AlertLayer/back.png", {heart.x, resNumber(705, 1206)});
    ui::put(this, "AlertLayer/light.png", heart)->runAction(ui::spinning(12));
    ui::put(this, "AlertLayer/heart_icon.png", heart);
    endless_ = ui::put(this, "AlertLayer/endless_content.png", heart + Point{resNumber(10, 12), 0});

    livesLabel_ =
        ui::put(this, KRLabelSpriteFrame::create("", "AlertLayer/", kTexture), heart + Point{resNumber(3, 3), 0});
    livesLabel_->setAnchorPoint(kAnchorCenter);

    const Point line{0, resNumber(525, 897)};
    // Starts without a picture; showStatus supplies the frame and the x position, while the height
    // set here stays.
    title_ = ui::put(this, Sprite::create(), line);
    timeLabel_ = ui::put(this, KRLabelSpriteFrame::create("", "AlertLayer/time_", kTexture), line);
    timeLabel_->setCharacterOffset({resNumber(0, 3), 0});
    // Pins the edge next to the title, so the text grows away from it as its width changes. In
    // Arabic the countdown stands to the left of the title, at 280 against 440 on a phone, and is
    // held by its right edge.
    timeLabel_->setAnchorPoint({ui::isArabic() ? 1.0f : 0.0f, 0.5f});

    // Called directly because status_ starts as Full: for a player with full lives refresh would
    // see no change and leave the title without a picture.
    showStatus(currentStatus());
    refresh();
}

void LivesStatusView::refresh() {
    // The shop refreshes on every frame, so pictures and places are touched when the state changes
    // and not otherwise.
    if (const CountTimeStatus status = currentStatus(); status != status_) showStatus(status);
    // The count is blank under unlimited lives, where the endless picture takes its place on the
    // heart.
    livesLabel_->setString(status_ == CountTimeStatus::Unlimited ? "" : std::to_string(gameUser().getCurrentLives()));
    timeLabel_->setString(timeText(status_));
}

void LivesStatusView::showStatus(CountTimeStatus status) {
    status_ = status;
    const LinePlaces places = placesFor(status);
    endless_->setVisible(status == CountTimeStatus::Unlimited);
    title_->setSpriteFrameName(localized(titleOf(status)));
    title_->setPositionX(resNumber(places.title, places.tabletTitle));
    initTimeLabel(status);
}

void LivesStatusView::initTimeLabel(CountTimeStatus status) {
    const LinePlaces places = placesFor(status);
    timeLabel_->setPositionX(resNumber(places.time, places.tabletTime));
    timeLabel_->setVisible(status != CountTimeStatus::Full);
}
