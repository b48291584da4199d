#pragma once

#include <array>

#include "Foundation/GameCodes.h"
#include "GameUtil/ScreenArt.h"
#include "engine/scene/Layer.h"

namespace engine {
class ProgressBar;
}
namespace korvane {
class KRLabelSpriteFrame;
}

class ScoreTitleDelegate;

/// The band at the top of a level: on the left the score with its bar and three stars, on the right the goal.
/// It is the one that counts stars and animals. The scene calls update() on every step.
class ScoreTitleLayer : public engine::Layer {
public:
    static constexpr int kStars = 3;
    /// For getStarPointWithIndex.
    static constexpr int kGoalIconIndex = 4;

    /// The delegate is not retained.
    static ScoreTitleLayer* createWithLevelDelegate(int level, ScoreTitleDelegate* delegate);
    bool initWithLevelDelegate(int level, ScoreTitleDelegate* delegate);

    /// Slides both panels in, the first time.
    void showScoreAndGoalLayer();
    /// Counts the shown score up.
    void update(float dt) override;
    /// In the world: 1 to 3 are the stars.
    engine::Point getStarPointWithIndex(int index) const;
    void createHelpShadowLayer();
    void removeHelpShadowLayer();
    void setButtonEnable(bool) {}

    // Score

    void refreshTitleLayerWithScore(int score);
    /// Those reached, whether or not they have landed.
    int getStarNumbers() const { return starNumbers_; }
    void setStarNumbers(int stars) { starNumbers_ = stars; }
    /// Lights a star whose flight has arrived.
    void collectStarCallBack(int index);
    /// Lifts a score that is below the first star to it, and answers whether it was.
    bool addStarToOne();
    int getStarScoreOne() const { return stars_[0].score; }

    // Goal

    void refreshGoalLabel();
    void showCheckSprite();
    /// Counts an animal that the board has freed, and answers whether that was the last.
    bool checkAnimalsSaved() { return ++animalsConfirmed_ >= totalAnimals_; }
    /// Counts one that sets off for the goal icon, and one that arrives there.
    void addCurrentAnimals();
    void addViewAnimalNumbers() { ++animalsArrived_; }
    /// How many have yet to set off.
    int getAnimalDistance() const { return totalAnimals_ - animalsUnderWay_; }

private:
    struct Star {
        int score = 0;
        engine::RefPtr<engine::Node> gray;
        engine::RefPtr<engine::Node> gold;
    };

    void addScorePanel(bool isHard);
    void addStars(engine::Node* bar);
    void addGoalPanel(bool isHard);
    /// From 0 to 1.
    float partOfBar(int score) const;
    std::string goalText() const;

    ScreenArt art_;
    ScoreTitleDelegate* delegate_ = nullptr;
    GameMode gameMode_ = GameMode::Bubble;

    std::array<Star, kStars> stars_;
    int starNumbers_ = 0;
    int targetScore_ = 0;
    int shownScore_ = 0;
    int countUpStep_ = 0;
    int framesCounted_ = 0;

    int totalAnimals_ = 0;
    int animalsConfirmed_ = 0;
    int animalsUnderWay_ = 0;
    int animalsArrived_ = 0;

    bool arePanelsShown_ = false;
    engine::RefPtr<engine::Node> scorePanel_;
    engine::RefPtr<korvane::KRLabelSpriteFrame> scoreLabel_;
    engine::RefPtr<engine::ProgressBar> progress_;
    engine::RefPtr<engine::Node> goalPanel_;
    engine::RefPtr<engine::Node> modeIcon_;
    engine::RefPtr<korvane::KRLabelSpriteFrame> goalLabel_;
    engine::RefPtr<engine::Node> tick_;
};
