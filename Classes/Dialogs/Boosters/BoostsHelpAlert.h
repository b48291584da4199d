#pragma once

#include "Dialogs/LevelStart/SidePanelAlert.h"
#include "KRKit/KRSupport/KRTableLayer.h"

/// Lists four boosters with what they do. The start boosters slide in beside the level's start dialog; those used in
/// play rise from below, over a shadow of their own.
class BoostsHelpAlert : public SidePanelAlert,
                        public korvane::KRTableLayerDataSource,
                        public korvane::KRTableLayerDelegate {
public:
    enum class Type { Start = 1, InLevel = 2 };

    static BoostsHelpAlert* createWithDelegate(AlertInfoDelegate* delegate, Type type);
    bool initWithDelegate(AlertInfoDelegate* delegate) override { return initWithDelegate(delegate, Type::Start); }
    bool initWithDelegate(AlertInfoDelegate* delegate, Type type);

    /// Lays the boosters used in play out on fixed plates, for a panel without the table.
    void initGameInAlert();

    unsigned tableLayerNumberOfRows(korvane::KRTableLayer*) override { return kRows; }
    korvane::KRTableLayerCell* tableLayerCellForRow(korvane::KRTableLayer* table, unsigned row) override;

private:
    static constexpr int kRows = 4;

    void initAlert();
    void initTableLayer();
    void riseIn();
    void slideOut() override;

    Type type_ = Type::Start;
};
