/*
 * Wires the game to the engine at launch and carries it through trips to the background and back.
 * Launch installs the kit's delegate, fits the resolution and sets any texture key before it
 * creates the first scene. Going to the background stops the frame loop, schedules reminders and
 * saves; coming back restarts the loop, checks rewards and asks for the server time.
 */
#include "Foundation/App/GameApplication.h"

#include "BuildSettings.h"
#include "Foundation/App/GameKitDelegate.h"
#include "Foundation/App/SplashLayer.h"
#include "Foundation/App/TestLayer.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Save/LocalTime.h"
#include "KRKit/Ads/KRVideoAdHelper.h"
#include "KRKit/Date/KRDateKitHelper.h"
#include "KRKit/Featured/KRAdKitHelper.h"
#include "KRKit/Language/KRLocalizedString.h"
#include "KRKit/Resolution/KRResolutionHelper.h"
#include "KRKit/Services/KRLocalNotification.h"
#include "engine/audio/Audio.h"
#include "engine/core/NotificationCenter.h"
#include "engine/files/FileSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

using namespace engine;
using namespace korvane;

namespace {

/// Seconds that a reminder of the daily bonus waits at least.
constexpr int kShortestDailyReminder = 120;

void remind(const char* id, const char* textKey, std::int64_t delaySeconds) {
    auto* userInfo = Dictionary::create();
    userInfo->setString("kNotificationIDKey", id);
    KRLocalNotification::scheduleNotification(static_cast<double>(delaySeconds), KRLocalNotificationRepeat::None,
                                              KRLocalizedString::sharedInstance()->getLocalizedString(textKey),
                                              userInfo);
}

} // namespace

void GameApplication::fitResolution() {
    const auto* resolution = KRResolutionHelper::sharedResolutionHelper();
    View::shared().setDesignSize(resolution->getDesignResolution());
    View::shared().setContentScale(resolution->getFitContentScale());

    auto folders = KRResolution::getResourceFolders(resolution->getResolutionType());
    // The sound and font folders are the same for each resolution and go ahead of its own.
    folders.insert(folders.begin(), {"Sound", "Font"});
    FileSystem::shared().setSearchPaths(std::move(folders));
}

bool GameApplication::didFinishLaunching() {
    GameKitDelegate::install();
    fitResolution();
    Director::shared().setStepInterval(1.0f / 60);
    // The key has to be in place before the first scene below loads a picture.
    if (settings::kTextureCipher) TextureCache::shared().setKey(settings::kTextureKey);

    const bool testing = m_bTestLanguage || m_bTestResolution;
    Director::shared().replaceScene(testing ? TestLayer::scene(m_bTestLanguage, m_bTestResolution)
                                            : SplashLayer::scene());
    KRLocalNotification::cancelAllNotifications();
    return true;
}

void GameApplication::didEnterBackground() {
    Director::shared().stopFrameLoop();
    Audio::shared().pauseMusic();
    // Posted before the save below, so that what listeners change in the record is still written.
    NotificationCenter::shared().post(kNotificationApplicationDidEnterBackground);
    scheduleLocalNotifications();
    DataSource::saveDataSource();
    KRAdKitHelper::saveAdKitData();
}

void GameApplication::willEnterForeground() {
    Director::shared().startFrameLoop();
    KRAdKitHelper::checkReward();
    KRDateKitHelper::sharedDateKitHelper()->requestServerTime(20);
    KRVideoAdHelper::prepareVideos();
    Audio::shared().resumeMusic();
    NotificationCenter::shared().post(kNotificationApplicationWillEnterForeground);
}

void GameApplication::scheduleLocalNotifications() {
    // Clearing first keeps repeated trips to the background from piling up reminders, and leaves
    // none when the player has notices switched off.
    KRLocalNotification::cancelAllNotifications();
    if (!appSetting().getIsNoticeOn()) return;

    const GameUser& user = gameUser();
    const std::int64_t untilRefilled = user.getRefreshTime() - localTime();
    // With no lives and a refresh time 600 seconds ahead, the reminder comes in 600 seconds; with
    // one life left, or a time already past, there is none.
    if (untilRefilled > 0 && user.getCurrentLives() <= 0) {
        remind("RefilledLives", "LivesRefilledNotification", untilRefilled);
    }
    const std::int64_t untilBonus = user.getNoticeDailyTime() - localTime();
    // The bonus time counts only once the server time is loaded. The limit is exclusive: 121
    // seconds ahead is scheduled, 120 is not.
    if (user.getIsLoadedServerTime() && untilBonus > kShortestDailyReminder) {
        remind("DailyBonus", "DailyBonusNotification", untilBonus);
    }
    if (user.checkWhetherCollectDailyBonus()) {
        remind("ForgetDailyBonus", "ForgetDailyNotification", kShortestDailyReminder);
    }
}
