#pragma once

#include "KRKit/Java/KRText.h"

namespace korvane {

enum class KRLocalNotificationRepeat { None, Daily, Weekly };

/// A moment in local time.
struct KRNotificationDate {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
};

/// Reminders shown while the app is not running. This platform has none, so the calls have no effect.
class KRLocalNotification {
public:
    static void cancelAllNotifications() {}
    static void scheduleNotification(const KRNotificationDate& /*date*/, KRLocalNotificationRepeat /*repeat*/,
                                     const KRText& /*message*/, const engine::Dictionary* /*userInfo*/) {}
    static void scheduleNotification(double /*delaySeconds*/, KRLocalNotificationRepeat /*repeat*/,
                                     const KRText& /*message*/, const engine::Dictionary* /*userInfo*/) {}
};

} // namespace korvane
