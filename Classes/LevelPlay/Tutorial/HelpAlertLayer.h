#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Dialogs/LevelStart/FromType.h"
#include "Foundation/Alert/AlertInfoBase.h"
#include "GameUtil/ScreenArt.h"
#include "LevelPlay/Tutorial/HelpPages.h"

class GameLayer;
class KRLabelBMFontAnimated;

/// One page of the tutorial, laid over a scene: the tutor says one thing and points at it. A page with a hole lets
/// through only the touch that it asks for; any other page closes at a tap. It never removes itself: the scene does.
class HelpAlertLayer : public AlertInfoBase {
public:
    /// The delegate must be the level scene, except for the start boosters' pages.
    static HelpAlertLayer* createWithStepDelegate(int step, AlertInfoDelegate* delegate, FromType opener);
    bool initWithStepDelegate(int step, AlertInfoDelegate* delegate, FromType opener);

    /// Empty for a step without a page.
    std::string getDescriptionString() const;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    /// The cells of the board that the page shows; for tests.
    const std::vector<HelpPage::Cell>& getTaughtCells() const { return taughtCells_; }

private:
    /// Its table of steps names the builders.
    friend struct HelpPage;

    enum Z { kSpotlightZ = 1, kTutorZ = 2, kFingerZ = 3 };
    enum class Arrow { Up, Down };

    // The pages

    void initLayer();
    void createStepSwitchBubbleLayer();
    void createStepUseWallLayer();
    /// For the step's slot of the level start dialog.
    void createStepBeginBoosterLayer();
    /// For the step's booster of the bar.
    void createStepHelpBoostsLayer();
    void createStepFailedLayer();

    /// A page about bubbles of the board: a spotlight on the last of the cells, or copies of them all over a shadow, or
    /// words alone. The arrow points at the last cell from the offset.
    void createStepBoardLayer(std::vector<HelpPage::Cell> cells = {}, HelpPage::Offset arrow = {}, float discScale = 1);
    void createStepBombBubbleLayer();
    void createStepStoneBubbleLayer();
    void createStepLightBubbleLayer();
    void createStepSoftBubbleLayer();
    void createStepFogBubbleLayer();
    void createStepAdd3BubbleLayer();
    void createStepIceBubbleLayer();
    void createStepWoodBubbleLayer();
    void createStepRadomBubbleLayer();
    void createStepStornBubbleLayer();
    void createStepAroundBubbleLayer();
    void createStepLockBubbleLayer();
    void createStepCloudBubbleLayer();
    void createStepFlyBubbleLayer();
    void createStepMonsterBubbleLayer();
    void createStepRocketBubbleLayer();
    void createStepQuimbsBubbleLayer();
    void createStepAddLessBubbleLayer();
    void createStepCopyBubbleLayer();
    void createStepIceBombBubbleLayer();
    void createStepPaintBubbleLayer();
    void createStepBlackHoleLayer();
    void createStepGiftBubbleLayer();
    void createStepDoubleBubbleLayer();
    /// The id of the booster in the bar that the step teaches.
    int getBoosterHelpArrowPoint() const;

    // What they are made of

    void addShadow();
    void addSpotlight(engine::Point centre, float radius, std::uint8_t opacity);
    struct Tutor {
        engine::Node* head;
        engine::Node* speech;
    };
    Tutor addTutor(engine::Point head, engine::Point speech);
    /// Moves the tutor up or down, as little as will do, until neither his head nor his speech covers any of the
    /// rectangles and both stay within the top and bottom of the screen. False, leaving him where he was, when nowhere
    /// will do.
    bool slideTutorClear(Tutor tutor, std::span<const engine::Rect> keepClear);
    void addArrow(Arrow direction, engine::Point tip);
    void addFinger(engine::Point position);
    /// Between the lines of the text, by language.
    float lineKerning() const;
    engine::Node* createContentLabel();
    /// For a page whose text runs long in one language.
    void scaleTextIn(korvane::KRLanguageType language, float scale);
    engine::Node* createContentTTF() const;
    void doShowContentLabelAction();
    void didShowText() { isTyping_ = false; }

    ScreenArt art_;
    int step_ = 0;
    FromType opener_ = FromType::Level;
    /// Null for a step without a page, which shows nothing.
    const HelpPage* page_ = nullptr;
    /// Null over the map.
    GameLayer* level_ = nullptr;
    /// In world coordinates.
    std::optional<engine::Rect> hole_;
    std::vector<HelpPage::Cell> taughtCells_;
    /// A child; null in Arabic, which is not typed.
    KRLabelBMFontAnimated* label_ = nullptr;
    bool isTyping_ = false;
};
