#pragma once

#include "Foundation/GameCodes.h"
#include "KRKit/KRSupport/KRTableLayerCell.h"
#include "engine/render/Sprite.h"

/// One row of the booster help: the icon, and beside it the name over the description. Mirrored in Arabic.
class BoostsTableCell : public korvane::KRTableLayerCell {
public:
    static BoostsTableCell* create(std::string reuseIdentifier);
    bool init(std::string reuseIdentifier);

    /// Shows the booster whose id is `index` + 1.
    void refreshCellWithID(int index);
    static std::string getBoostIconSpriteFrame(BoostType id);

private:
    void addTexts(BoostType id);
    void addArabicTexts(BoostType id);

    engine::RefPtr<engine::Sprite> background_;
};
