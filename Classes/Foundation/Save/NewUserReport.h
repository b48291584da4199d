#pragma once

#include "Foundation/Save/SavedRecord.h"

/// Follows a new player through the first 50 levels with analytics events: start, finish and back on the map, for each
/// level in turn. Each is sent once, and anything out of turn sends nothing.
class NewUserReport : public SavedRecord {
public:
    void reportOnSplashLayer();
    void reportStartLevel(int level);
    void reportFinishLevel(int level);
    void reportOnMapLayer();
    bool isFinished() const { return finished_; }

private:
    void codeFields(Fields& fields) override;

    bool finished_ = false;
    int mapStep_ = 0;
    int startStep_ = 0;
    int finishStep_ = 0;
};
