#pragma once

/// The state of the coin shop's rewarded video.
enum class VideoForShopStatus { NoServerTime = 1, NoVideo = 2, CoolingDown = 3, Ready = 4 };

/// The state of the lucky spin's rewarded video.
enum class VideoForSpinStatus { Locked = 0, Ready = 1, NoVideo = 2, CoolingDown = 3, NoViewsLeft = 4 };
