#pragma once

enum class GameStatus {
    /// Not taking shots: before the shooter is ready, and under dialogs.
    Paused = 0,
    Playing,
    Failed,
    /// The spare shots are being fired.
    Won,
};
