/*
 * Leads the player through up to three pages in one panel: stars first, then the store page for
 * five stars, or a feedback form and a thank-you for fewer. page_ decides what the submit button
 * does. turnTo throws away the content of the old page, while the close and submit buttons hang on
 * the panel itself, survive the turn and are only dressed and placed anew. The star count and the
 * ticked topics also outlive the turn, because they are reported after it.
 */
#include "Dialogs/Settings/RateAlert.h"

#include "Dialogs/Common/Lettering.h"
#include "Dialogs/Common/Widgets.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Sound/GameSound.h"
#include "GameUtil/ClippingNodeFixed.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/ResValue.h"
#include "KRKit/Services/KRGameCommon.h"
#include "KRKit/Services/KRUmengHelper.h"
#include "engine/actions/Actions.h"
#include "engine/scene/View.h"

using namespace engine;
using namespace engine::actions;
using namespace korvane;
using enum KRLanguageType;

namespace {

constexpr int kStarCount = 5;
// One or two stars light up red, three to five green.
constexpr int kFewestGreenStars = 3;
/// The start of the app at which the automatic prompt comes for the last time.
constexpr int kLastPromptStart = 10;
constexpr float kSlideSeconds = 0.5f;
// In the order of the topics on the feedback page: topic 1 is entry 0. A new topic needs its entry
// here.
constexpr const char* kTopicEvents[] = {"Submit_Graphic", "Submit_Level",       "Submit_Sound",
                                        "Submit_Hard",    "Submit_Translation", "Submit_Ad"};

// The whole layout is in pixels of a phone.
constexpr float kPageWidth = 676;
constexpr float kButtonY = 83;
constexpr float kButtonHeight = 80;
constexpr Size kStarArea{90, 90};
// After the first pick the stars left unlit are drawn in this smaller area.
constexpr Size kUnlitStarArea{80, 80};
constexpr Size kBoxArea{70, 70};

float points(float pixels) {
    return resNumber({{kResPhone, pixels}});
}

Point at(float x, float y) {
    return {points(x), points(y)};
}

/// Measured from the edge at which reading starts.
Point fromStart(float x, float y) {
    // With a page 676 wide, 48 stays 48 for most languages and becomes 628 in Arabic.
    return at(ui::isArabic() ? kPageWidth - x : x, y);
}

// Goes with fromStart: the node is held by its starting edge, so a text of any width begins at the
// same place.
void anchorAtStart(Node* node) {
    node->setAnchorPoint({ui::isArabic() ? 1.0f : 0.0f, 0.5f});
}

std::string frame(const std::string& name) {
    return "GoogleRateLayer/" + name + ".png";
}

std::string localizedFrame(const std::string& name) {
    return localized(frame(name + "_{}"));
}

// The coloured layer gives the button its size, so the area that reacts does not depend on the
// picture's. With a greyness of 0 it is invisible.
Node* touchArea(const std::string& frameName, Size pixels, std::uint8_t greyness = 0) {
    Node* area = ColorLayer::create({128, 128, 128, greyness}, {points(pixels.width), points(pixels.height)});
    ui::putCentered(area, frameName);
    return area;
}

/// Gives a button a picture in a touch area, which turns grey while pressed.
void dress(MenuItemSprite* button, const std::string& frameName, Size pixels) {
    // Each state gets an area of its own. The picture for the disabled state is not changed here.
    button->setNormalImage(touchArea(frameName, pixels));
    button->setSelectedImage(touchArea(frameName, pixels, 128));
}

MenuItemSprite* areaButton(const std::string& frameName, Size pixels, ui::OnPress onPress) {
    return MenuItemSprite::create(touchArea(frameName, pixels), touchArea(frameName, pixels, 128), std::move(onPress));
}

void report(const char* page, const std::string& what) {
    KRUmengHelper::event("ReviewGooglePlay", {{page, what}});
}

} // namespace

RateAlert* RateAlert::createWithDelegate(AlertInfoDelegate* delegate, RateAlertFromType fromType) {
    auto* alert = make<RateAlert>();
    // Returns null if the base refuses the delegate.
    return alert->initWithDelegate(delegate, fromType) ? alert : nullptr;
}

bool RateAlert::initWithDelegate(AlertInfoDelegate* delegate, RateAlertFromType fromType) {
    if (!AlertInfoBase::initWithDelegate(delegate)) return false;
    fromType_ = fromType;
    setShowShadowLayer(true);
    getShadowLayer()->runAction(fadeTo(0.5f, 178));
    art_.addSheet("AlertLayer/GoogleRateLayer.plist");
    // Its words lie in a sheet of their own language, so that opening the prompt unpacks no other.
    art_.addSheet(localized("AlertLayer/GoogleRateLayer_{}.plist"));

    setPanel(ui::put(this, Node::create(), winSize().center()));
    getPanel()->setAnchorPoint(kAnchorCenter);
    initGoolePlayRateAlert();
    report("RateStars", "Display");
    return true;
}

void RateAlert::changeBgSprite(const std::string& file) {
    if (background_) background_->removeFromParent();
    background_ = ui::panel(art_.texture(file));
    // The panel takes the new picture's size first, since the centre on the next line is worked
    // out from it. The picture lies at -1, behind the page's content.
    getPanel()->setContentSize(background_->getContentSize());
    ui::put(getPanel(), background_.get(), getPanel()->getContentCenter(), -1);
}

// Must run first on every page: it empties the panel and makes the content node and menu that the
// page then fills.
void RateAlert::turnTo(Page page, const std::string& backgroundFile) {
    page_ = page;
    changeBgSprite(backgroundFile);

    // The lines go before the content, so that a slide still running is stopped and cannot call
    // back later.
    removeFirstLineSprite();
    removeSecondeLineSprite();
    removeThirdLineSprite();
    if (content_) content_->removeFromParent();
    clipping_.reset();
    // A verdict left here would make initStarAlert change a picture that is no longer shown.
    verdict_.reset();
    stars_.clear();
    feedBoxes_.clear();
    feedTexts_.clear();
    content_ = ui::put(getPanel(), Node::create(), {0, 0});
    contentMenu_ = ui::putMenu(content_, AlertInfoMenu::create());
}

void RateAlert::initGoolePlayRateAlert() {
    turnTo(Page::Stars, "AlertLayer/RateStepOneBg.pvr.ccz");

    const Size size = getPanel()->getContentSize();
    // The shape of the clipping window, 5 pixels in from the panel on both sides. The first line
    // and the verdict slide within it and vanish at its edges.
    Node* window = ColorLayer::create({255, 255, 255, 255}, {size.width - points(10), size.height});
    window->setPosition(at(5, 0));
    clipping_ = ui::put(content_, ClippingNodeFixed::create(window), {0, 0});
    firstLine_ =
        ui::put(clipping_, localizedFrame("content_click_1"), at(kPageWidth / 2, byLanguage(385, {{Russian, 392}})));
    secondLine_ = ui::put(content_, localizedFrame("content_click_2"), at(kPageWidth / 2, 205));
    // Hung by its top edge, so a taller text grows downwards.
    secondLine_->setAnchorPoint({0.5f, 1});
    initStarSprites();

    // Placed on the panel and not in content_, so that turnTo leaves these two buttons alone.
    Menu* buttons = ui::putMenu(getPanel(), AlertInfoMenu::create(), 1);
    const Size area{byLanguage(120.0f, {{Russian, 150}, {Spanish, 170}}), kButtonHeight};
    const float closeX = byLanguage(444, {{Russian, 374}, {Spanish, 410}, {Arabic, 222}});
    // Arabic has the buttons on the other side: 88 is 588 mirrored in the page's width of 676.
    const float submitX = byLanguage(588, {{Chinese, 590}, {TraditionalChinese, 590}, {Russian, 566}, {Arabic, 88}});
    closeButton_ = areaButton(localizedFrame("button_close"), area, [this](MenuItem*) { closeActionCallBack(); });
    ui::put(buttons, closeButton_.get(), at(closeX, kButtonY));
    submitButton_ = areaButton(localizedFrame("button_rate"), area, [this](MenuItem*) { googleRateCallBack(); });
    submitButton_->setDisabledImage(touchArea(localizedFrame("button_rate_disable"), area));
    // Stays off until a star is picked, so submitStars always finds a count from 1 to 5.
    submitButton_->setEnabled(false);
    ui::put(buttons, submitButton_.get(), at(submitX, kButtonY));
}

void RateAlert::removeFirstLineSprite() {
    removeLine(firstLine_);
}

void RateAlert::removeSecondeLineSprite() {
    removeLine(secondLine_);
}

void RateAlert::removeThirdLineSprite() {
    removeLine(thirdLine_);
}

// Takes the member by reference and empties it, so removing a line twice does nothing.
void RateAlert::removeLine(RefPtr<Sprite>& line) {
    if (!line) return;
    line->stopAllActions();
    line->removeFromParent();
    line.reset();
}

void RateAlert::initStarSprites() {
    for (int count = 1; count <= kStarCount; ++count) {
        // In Arabic the first star is on the right: column 4, at 110 + 115 * 4 = 570. Elsewhere it
        // is column 0, at 110.
        const int column = ui::isArabic() ? kStarCount - count : count - 1;
        auto* star = areaButton(frame("star_none"), kStarArea, [this, count](MenuItem*) { starMenuCallBack(count); });
        // The tag is the star's count, which starMenuCallBack compares with the pick.
        ui::put(contentMenu_, star, at(110 + 115 * column, 286))->setTag(count);
        stars_.emplace_back(star);
    }
}

void RateAlert::starMenuCallBack(int stars) {
    // Must come before chosenStars_ is set, because a count of 0 there marks the first pick.
    initStarAlert(stars);
    chosenStars_ = stars;
    const std::string lit = frame(stars < kFewestGreenStars ? "star_red" : "star_green");
    for (const auto& star : stars_) {
        // A pick of 2 lights stars 1 and 2 in red and gives 3 to 5 the small empty picture.
        star->getTag() <= stars ? dress(star, lit, kStarArea) : dress(star, frame("star_none"), kUnlitStarArea);
    }
    submitButton_->setEnabled(true);
}

void RateAlert::initStarAlert(int stars) {
    const std::string verdict = localizedFrame("title_" + std::to_string(stars));
    // From the second pick on, only the words change, in place, even if the verdict is still
    // sliding in.
    if (verdict_) {
        verdict_->setSpriteFrameName(verdict);
        return;
    }
    // On the first pick the invitation slides out to the left while the verdict comes in from the
    // right, both in half a second.
    if (firstLine_ && chosenStars_ == 0) {
        const Point offLeft{-firstLine_->getContentSize().width, firstLine_->getPosition().y};
        firstLine_->runAction(
            sequence(sineIn(moveTo(kSlideSeconds, offLeft)), call([this] { removeFirstLineSprite(); })));
    }

    verdict_ = ui::picture(verdict);
    // Starts beyond the right edge by its own width, so none of it shows before the slide.
    ui::put(clipping_, verdict_.get(), at(kPageWidth, 392) + Point{verdict_->getContentSize().width, 0});
    verdict_->runAction(sineIn(moveTo(kSlideSeconds, at(kPageWidth / 2, 392))));
}

// Lines the two buttons up from the end of the page. A submit button 200 wide starts at 676 - 40 -
// 200 = 436 with its centre at 536, and the cancel button, 16 before it, has its centre at 436 -
// 16 - 90 = 330. fromStart mirrors both for Arabic.
void RateAlert::showButtons(const char* submitName, float submitWidth) {
    constexpr float kMargin = 40;
    constexpr float kCancelWidth = 180;
    const float submitStart = kPageWidth - kMargin - submitWidth;
    dress(submitButton_, localizedFrame(submitName), {submitWidth, kButtonHeight});
    submitButton_->setPosition(fromStart(submitStart + submitWidth / 2, kButtonY));
    dress(closeButton_, localizedFrame("button_cancle"), {kCancelWidth, kButtonHeight});
    closeButton_->setPosition(fromStart(submitStart - 16 - kCancelWidth / 2, kButtonY));
}

void RateAlert::initRateGoogleAlert() {
    turnTo(Page::Store, "AlertLayer/RateStepThreeBg.pvr.ccz");
    firstLine_ = ui::put(content_, localizedFrame("content_google_1"), fromStart(48, 560));
    secondLine_ = ui::put(content_, localizedFrame("content_google_2"), fromStart(48, 498));
    thirdLine_ = ui::put(content_, localizedFrame("content_google_3"), at(kPageWidth / 2, 402));
    anchorAtStart(firstLine_);
    anchorAtStart(secondLine_);
    showButtons("button_rategoogle", byLanguage(380, {{Russian, 400}}));
    report("RateOnGooglePlay", "Display");
}

void RateAlert::initFeedBackAlert() {
    turnTo(Page::Feedback, "AlertLayer/RateStepTwoBg.pvr.ccz");
    ui::put(content_, localizedFrame("title_feed"), at(kPageWidth / 2, 724));
    for (int topic = 1; topic <= kTopicCount; ++topic) {
        // Topics count from 1 and go down the page: the first at 626, the second at 534.
        const float y = 626 - 92 * (topic - 1);
        // The box and its text share this handler, so a press on either flips the topic.
        const auto flip = [this, topic](MenuItem*) { feedMenuCallBack(topic); };

        auto* box = areaButton(frame("nochoose_icon"), kBoxArea, flip);
        ui::put(contentMenu_, box, at(byLanguage(79, {{Arabic, 598}}), y))->setTag(topic);
        feedBoxes_.emplace_back(box);

        auto* text = areaButton(localizedFrame("feeditem_" + std::to_string(topic)), {500, 50}, flip);
        anchorAtStart(text);
        ui::put(contentMenu_, text, at(byLanguage(130, {{Arabic, 558}}), y))->setTag(topic);
        feedTexts_.emplace_back(text);
    }
    showButtons("button_submit", 200);
    report("Feedback", "Display");
}

void RateAlert::feedMenuCallBack(int topic) {
    // A reference, so the flip is stored in ticked_ itself and is still there when the form is
    // submitted.
    bool& ticked = ticked_[topic - 1];
    ticked = !ticked;
    dress(feedBoxes_[topic - 1], frame(ticked ? "choose_icon" : "nochoose_icon"), kBoxArea);
}

void RateAlert::initThanksAlert() {
    turnTo(Page::Thanks, "AlertLayer/RateStepFourBg.pvr.ccz");
    firstLine_ = ui::put(content_, localizedFrame("feedback"), at(kPageWidth / 2, 245));
    // The only way on from here is the submit button, now in the middle as "done". The other one
    // is switched off as well as hidden.
    closeButton_->setEnabled(false);
    closeButton_->setVisible(false);
    dress(submitButton_, localizedFrame("button_done"), {200, kButtonHeight});
    submitButton_->setPosition(at(kPageWidth / 2, kButtonY));
}

void RateAlert::googleRateCallBack() {
    // Once the close button was pressed, submit does nothing more.
    if (isClosing_) return;
    switch (page_) {
        case Page::Stars:
            return submitStars();
        case Page::Store:
            rateActionCallBack();
            // Uses nothing of the alert, so it may follow the dismissal.
            return report("RateOnGooglePlay", "Rate");
        case Page::Feedback:
            return submitFeedback();
        case Page::Thanks:
            // On the feedback path the player counts as having rated only when the last page is
            // confirmed; on the store path it happens on the way to the store.
            appInfo().setDidRate(true);
            return dismiss();
    }
}

void RateAlert::submitStars() {
    // chosenStars_ does not change here, so just one of the two pages opens. For five stars the
    // store page reports its display before the rating is reported; for fewer, the rating comes
    // first.
    if (chosenStars_ == kStarCount) initRateGoogleAlert();
    report("RateStars", "Rate" + std::to_string(chosenStars_));
    if (chosenStars_ < kStarCount) initFeedBackAlert();
}

void RateAlert::submitFeedback() {
    // Turning the page does not clear ticked_, so the topics can still be reported below, one
    // event for each tick.
    initThanksAlert();
    for (int i = 0; i < kTopicCount; ++i) {
        if (ticked_[i]) report("Feedback", kTopicEvents[i]);
    }
}

void RateAlert::rateActionCallBack() {
    playEffect(Sfx::Button);
    appInfo().setDidRate(true);
    KRGameCommon::openRateUrl();
    dismiss();
}

void RateAlert::closeActionCallBack(Object*) {
    if (isClosing_) return;
    // Set at once, although the dismissal comes later, so that further presses of either button
    // are ignored.
    isClosing_ = true;
    playEffect(Sfx::Button);
    // Closing an automatic prompt at start 9 leaves the flag alone; at start 10 or later it is
    // set. A prompt opened in another way never sets it.
    if (fromType_ == RateAlertFromType::Automatic && appInfo().getStartGameTimes() >= kLastPromptStart) {
        gameUser().setIsNoEyeOnOurGame(true);
    }
    // Dismissed by an action and not directly, so that the button's callback can finish first.
    runAction(after(0, [this] { dismiss(); }));
}
