/*
 * Builds the level's dialogs in nine languages and in the variants that change their content.
 * Nothing is opened or tapped: creation does the loading that the fixture checks. The loops nest
 * language, hard mode, game mode and the state of the play-on offer.
 */
#include "LevelPlay/Dialogs/ExitGameAlert.h"
#include "LevelPlay/Dialogs/GameOverLayer.h"
#include "LevelPlay/Dialogs/NewBuyBoosterAlert.h"
#include "LevelPlay/Dialogs/OutOfBubbleLayer.h"
#include "LevelPlay/Dialogs/PauseGameAlert.h"
#include "tests/LevelPlay/Dialogs/LevelAlertStage.h"

using namespace korvane;

namespace {

using LevelDialogs = test::LevelAlertStage;

// The fixture fails on every picture, glyph or text that the package lacks.
TEST_F(LevelDialogs, ArePackagedInEveryLanguage) {
    for (int language = 1; language <= 9; ++language) {
        KRLanguageHelper::setCurrentLanguage(static_cast<KRLanguageType>(language));
        PauseGameAlert::createWithDelegate(this);
        ExitGameAlert::createWithDelegate(this);
        for (BoostType id : {BoostType::Color, BoostType::Fire, BoostType::Lightning, BoostType::MagicBall}) {
            NewBuyBoosterAlert::createWithDelegateBoostID(this, id, kLevel);
        }
        for (bool hard : {false, true}) {
            config().setIsHardMode(hard);
            // The won result draws more in update, such as the record picture after the count, so
            // it is stepped once as well.
            GameOverLayer::createWithLevelStatus(kLevel, GameStatus::Won, 0, true, this)->update(0);
            GameOverLayer::createWithLevelStatus(kLevel, GameStatus::Failed, 0, false, this);
            for (GameMode mode : {GameMode::Bubble, GameMode::Time, GameMode::Dragon}) {
                config().setGameMode(mode);
                // 0 is the free offer, 1 and 2 are the paid one, and 2 also sets the last
                // argument.
                for (int left : {0, 1, 2}) {
                    user.setIsFailedBuyBoostsHelp(left > 0);
                    OutOfBubbleLayer::createWithLevelDelegate(kLevel, left > 0, left, this, left > 1);
                }
            }
        }
    }
}

} // namespace
