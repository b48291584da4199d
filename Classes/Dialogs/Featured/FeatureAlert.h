#pragma once

#include "GameUtil/ScreenArt.h"
#include "KRKit/Featured/KRAdAlertBase.h"

/// The game's face for the kit's pop-up that promotes another app: art, texts and layout, and no behaviour.
/// It is shown by handing it to KRAdKitHelper::showFeatureAlert.
class FeatureAlert : public korvane::KRAdAlertBase {
public:
    /// By which a scene finds it among its children.
    static constexpr int kTag = 100;

    static FeatureAlert* create();
    bool init() override;

protected:
    engine::Sprite* getBGSprite() override;
    engine::Size getIconSize() override;
    engine::Point getIconPosition() override;
    engine::MenuItem* getInstallMenuItem() override;
    engine::MenuItem* getCloseMenuItem() override;
    engine::Node* getDescriptionNode() override;
    engine::Sprite* getLoadingIconSprite() override;
    int alertTag() const override { return kTag; }

private:
    /// What installing the app earns; 0 without an app.
    int points() const;
    std::string description() const;

    ScreenArt art_;
};
