/*
 * Builds one tutorial page from its step number and answers its touches. Initialisation looks up
 * the page, whose builder then lays out the parts with the helpers here; the text label is made
 * along the way, in addTutor, so typing can start only once the layout is done. The typing flag
 * and the hole that a builder may set decide between them what a touch does: finish the text,
 * reach the scene below, close the page, or nothing.
 */
#include "LevelPlay/Tutorial/HelpAlertLayer.h"

#include "Dialogs/Common/Lettering.h"
#include "Dialogs/Common/Widgets.h"
#include "GameUtil/ClippingNodeFixed.h"
#include "KRKit/KRSupport/KRLabelBMFontAnimated.h"
#include "KRKit/Language/KRLocalizedFile.h"
#include "KRKit/Language/Localized.h"
#include "KRKit/Resolution/KRResolutionHelper.h"
#include "KRKit/Resolution/ResValue.h"
#include "LevelPlay/GameLayer.h"
#include "LevelPlay/Tutorial/HelpCircleNode.h"
#include "LevelPlay/Tutorial/HelpPages.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"

using namespace engine;
using namespace engine::actions;
using namespace korvane;

namespace {

constexpr float kTypingSeconds = 0.7f;

struct TutorArt {
    const char* head;
    const char* speech;
};

/// In the order of HelpPage::Speech. The tutor faces the middle of the screen.
constexpr TutorArt kTutorArt[] = {
    {"HelpAlertLayer/head_face_right.png", "HelpAlertLayer/dialog_bg_leftup_zh.png"},
    {"HelpAlertLayer/head_face_right.png", "HelpAlertLayer/dialog_bg_leftup_en.png"},
    {"HelpAlertLayer/head_face_right.png", "HelpAlertLayer/dialog_bg_leftdown.png"},
    {"HelpAlertLayer/head_face_left.png", "HelpAlertLayer/dialog_bg_rightup.png"},
    {"HelpAlertLayer/head_face_left.png", "HelpAlertLayer/dialog_bg_rightdown.png"},
};

} // namespace

HelpAlertLayer* HelpAlertLayer::createWithStepDelegate(int step, AlertInfoDelegate* delegate, FromType opener) {
    return engine::create<HelpAlertLayer>(&HelpAlertLayer::initWithStepDelegate, step, delegate, opener);
}

bool HelpAlertLayer::initWithStepDelegate(int step, AlertInfoDelegate* delegate, FromType opener) {
    if (!initWithDelegate(delegate)) return false;
    step_ = step;
    opener_ = opener;
    // Has to come before initLayer, which calls the builder through this pointer. With no page
    // nothing is placed, yet the initialisation still succeeds.
    page_ = HelpPage::find(step);
    // Also needed before initLayer: the builders of the board, bank shot and bar booster pages use
    // the level without a check.
    level_ = GameLayer::from(delegate);
    art_.addSheet("HelpLayer/HelpAlertLayer.plist");
    initLayer();
    doShowContentLabelAction();
    return true;
}

std::string HelpAlertLayer::getDescriptionString() const {
    if (!page_) return {};
    // The step is compared first, so the level is read only on the play-on page; the start
    // boosters' pages can do without one. In a timed level that page says HelpFailedTime in place
    // of its own HelpFailedBubble.
    const bool isOutOfTime = step_ == HelpPage::kPlayOnStep && level_->getGameMode() == GameMode::Time;
    return localizedText(isOutOfTime ? "HelpFailedTime" : page_->textKey, "Text/HelpText.plist");
}

bool HelpAlertLayer::onTouchBegan(const Touch& touch) {
    // True keeps the touch from what lies below. While the text is being typed even a touch in the
    // hole is kept, so the first tap finishes the text and a second one is needed for the hole.
    if (isTyping_ || !hole_ || !hole_->contains(touch.location)) return true;

    // A page over a dialog stays until that dialog has been answered.
    const bool teachesBooster = page_->form == HelpPage::Form::BarBooster;
    if (teachesBooster || page_->form == HelpPage::Form::Swap) level_->removeHelpLayer();
    // The counterpart of showShadowLayer(true, step_) in createStepHelpBoostsLayer.
    if (teachesBooster) level_->showShadowLayer(false, step_);
    return false;
}

void HelpAlertLayer::onTouchEnded(const Touch&) {
    // The flag is set only when there is a label, so the label needs no check here.
    if (isTyping_) {
        label_->stopActionsOnAllSprites();
        // A letter stopped halfway through its animation would otherwise keep the size it had
        // reached.
        label_->setAllCharsScale(1);
        didShowText();
    } else if (!hole_ && level_) {
        // A page with a hole ignores taps outside it, and only a level can take a page away.
        level_->removeHelpLayer();
    }
}

void HelpAlertLayer::addShadow() {
    setShowShadowLayer(true);
    getShadowLayer()->runAction(fadeTo(0.5f, 120));
}

// Only darkens the view: the disc has no say in which touches pass. That is up to hole_, which a
// builder sets separately.
void HelpAlertLayer::addSpotlight(Point centre, float radius, std::uint8_t opacity) {
    HelpCircleNode* disc = HelpCircleNode::create(radius);
    disc->setPosition(centre);
    ClippingNodeFixed* spotlight = ClippingNodeFixed::create(disc);
    // Turns the stencil round, so that the dark layer covers everything but the disc.
    spotlight->setInverted(true);
    spotlight->setAlphaThreshold(1);
    spotlight->addChild(ColorLayer::create({0, 0, 0, opacity}));
    addChild(spotlight, kSpotlightZ);
}

HelpAlertLayer::Tutor HelpAlertLayer::addTutor(Point head, Point speech) {
    // The value is an index into kTutorArt, so the enum and the table must change together.
    const TutorArt& art = kTutorArt[static_cast<int>(page_->speechIn(KRLanguageHelper::getCurrentLanguage()))];
    Node* face = ui::put(this, art.head, head, kTutorZ);
    Node* bubble = ui::put(this, art.speech, speech, kTutorZ);
    // The text becomes a child of the speech bubble, so moving the two returned nodes moves
    // everything the tutor shows. Without a label the bubble stays empty.
    if (Node* text = ui::isArabic() ? createContentTTF() : createContentLabel()) {
        text->setAnchorPoint(kAnchorCenter);
        // Lines that are drawn closer together leave the bottom of their label empty.
        ui::put(bubble, text, bubble->getContentCenter() - Point{0, lineKerning() * 0.75f});
    }
    return {face, bubble};
}

void HelpAlertLayer::addArrow(Arrow direction, Point tip) {
    const bool isUp = direction == Arrow::Up;
    Node* arrow = ui::put(this, isUp ? "HelpAlertLayer/arrow_up.png" : "HelpAlertLayer/arrow_down.png", tip, kTutorZ);
    // Anchors the arrow at its point, top or bottom, so the point stays on the tip while the pulse
    // stretches the rest.
    arrow->setAnchorPoint({0.5f, isUp ? 1.0f : 0.0f});
    arrow->runAction(repeatForever(sequence(scaleTo(0.5f, 1.1f, 0.8f), scaleTo(0.5f, 0.9f, 1.05f))));
}

void HelpAlertLayer::addFinger(Point position) {
    Armature* finger = Armature::createFromFile(art_.armature("GameAnimation/HelpClick/HelpClick.ExportJson"));
    // Without its armature the page goes without a finger.
    if (finger) ui::put(this, finger, position, kFingerZ)->playLoop("HelpClick");
}

// Needs a page. The result is used twice, for the label itself and in addTutor, which lowers the
// text by three quarters of it: 12 gives 9.
float HelpAlertLayer::lineKerning() const {
    using enum KRLanguageType;
    const KRResolutionType screen = KRResolutionHelper::sharedResolutionHelper()->getResolutionType();
    // The lines of the random bubble's page sit further apart on the phones, which wrap it into more of them.
    const bool isSpacedOut = step_ == 61 && screen >= kResPhone && screen < kResPhone + 12;
    const float close = isSpacedOut ? resNumber(20, 20) : resNumber(12, 20);
    const float closer = resNumber(14, 25);
    float portuguese = resNumber(10, 20);
    // Portuguese alone depends on the form of the page: step 13, a bar booster, takes the pair 15
    // and 30 instead of 10 and 20.
    if (page_->form == HelpPage::Form::StartBooster) portuguese = resNumber(7, 10);
    if (page_->form == HelpPage::Form::BarBooster) portuguese = resNumber(15, 30);
    return byLanguage(
        0.0f, {{Portuguese, portuguese}, {Russian, close}, {Spanish, close}, {French, closer}, {Italian, closer}});
}

Node* HelpAlertLayer::createContentLabel() {
    const std::string font = KRLocalizedFile::sharedInstance()->getLocalizedFile("MainMenuLayer/Font/HelpFont.fnt");
    art_.texture(ui::fontTexture(font));
    label_ = KRLabelBMFontAnimated::create(getDescriptionString(), font, resNumber(480, 970));
    if (!label_) return nullptr;
    // Chinese is written without spaces, so lines must be able to break between any two
    // characters.
    label_->setLineBreakWithoutSpace(ui::isChinese());
    label_->setLineKerning(lineKerning());
    return label_;
}

void HelpAlertLayer::scaleTextIn(KRLanguageType language, float scale) {
    // Works only after addTutor has made the label, and does nothing in Arabic, where label_ stays
    // null.
    if (label_ && KRLanguageHelper::getCurrentLanguage() == language) label_->setScale(scale);
}

// Leaves label_ unset, which is why an Arabic page is never typed and reacts to the first tap.
Node* HelpAlertLayer::createContentTTF() const {
    Node* label = ui::arabicLabel(getDescriptionString(), resNumber(44, 84), ui::kInkColor, TextAlignment::Right);
    // The longest of the Arabic texts.
    if (label && (step_ == 17 || step_ == 61)) label->setScale(0.9f);
    return label;
}

void HelpAlertLayer::doShowContentLabelAction() {
    if (!label_ || isTyping_) return;
    // Set before the animation starts, so that the callback, however soon it comes, has the last
    // word.
    isTyping_ = true;
    label_->animateInTypewriter(kTypingSeconds, false, [this] { didShowText(); });
}
