#pragma once

#include <optional>
#include <string>

#include "Dialogs/LevelStart/FromType.h"
#include "Foundation/Alert/AlertInfoBase.h"
#include "GameUtil/ScreenArt.h"

class GameLayer;
class KRLabelBMFontAnimated;
struct HelpPage;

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

private:
    enum Z { kSpotlightZ = 1, kTutorZ = 2, kFingerZ = 3 };
    enum class Arrow { Up, Down };

    // The pages

    void initLayer();
    void createStepBoardLayer();
    void createStepSwitchBubbleLayer();
    void createStepUseWallLayer();
    void createStepBeginBoosterLayer(int step);
    void createStepHelpBoostsLayer(int step);
    void createStepFailedLayer();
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
    void addArrow(Arrow direction, engine::Point tip);
    void addFinger(engine::Point position);
    engine::Node* createContentLabel();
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
    /// A child; null in Arabic, which is not typed.
    KRLabelBMFontAnimated* label_ = nullptr;
    bool isTyping_ = false;
};
