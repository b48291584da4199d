#pragma once

#include "Dialogs/TopBar/MainTopDelegate.h"
#include "KRKit/Ads/KRAdLayer.h"
#include "MainMenu/Buttons/MapButtons.h"
#include "MainMenu/Hub/MapDialogs.h"
#include "MainMenu/Hub/MapPurchases.h"
#include "MainMenu/Hub/MapReports.h"
#include "MainMenu/LoadingLayer.h"
#include "MainMenu/Map/MapLayer.h"

class MainTopLayer;

/// The scene between levels: the world map with the top bar and the buttons around it. This class builds them and
/// stages the player's arrival. MapDialogs opens the dialogs over the map, MapReports answers them, and MapPurchases
/// shows what was bought.
class MainMenuLayer : public korvane::KRAdLayer,
                      public MapLayerDelegate,
                      public LoadingAsycDelegate,
                      public MainTopDelegate {
public:
    /// The map is centred on the level; 0 stands for the unlocked one. With loading, a cover hides the empty scene
    /// until it has faded in, and only then is the map built.
    static engine::Scene* sceneWithMainType(MainMenuAlertType type, int level, bool withLoading);
    static MainMenuLayer* createWithMainType(MainMenuAlertType type, int level, bool withLoading);
    bool initWithMainType(MainMenuAlertType type, int level, bool withLoading);

    MainMenuAlertType getMainMenuAlertType() const override { return arrival_; }
    void setMainMenuAlertType(MainMenuAlertType type) { arrival_ = type; }
    int getBoostsCoins() const { return boostsCoins_; }
    void setBoostsCoins(int coins) { boostsCoins_ = coins; }
    engine::Dictionary* getHeartDic() const { return heartDic_; }
    void setHeartDic(engine::Dictionary* hearts) { heartDic_ = hearts; }

    /// From when the map is built until a level starts.
    bool isLoaded() const { return loaded_; }
    /// These three are null until the map is built.
    MapLayer* getMapLayer() const { return map_; }
    MapButtons* getButtons() const { return buttons_; }
    MainTopLayer* getTopBar() const { return topBar_; }
    MapDialogs& getDialogs() { return dialogs_; }
    MapPurchases& getPurchases() { return purchases_; }

    /// Opens the level's start dialog, unless another dialog is in the way.
    void pagePointClickedCallBack(int level) override;
    void createCloud(engine::Node* page) override;
    /// On the first levels, has the hand point at the next one in a moment.
    void doFingerClickAction();
    void stopFingerClickAction();
    /// Calls off every hint that is still waiting to show the hand.
    void cancelFingerClickAction();
    /// Players past the first levels see a banner.
    void showBannerIfDue();
    void checkRouletteStatus();
    /// Shows the lives after some were bought or given.
    void doActionForBuyLives();
    void refreshLanguageUI();

    /// Brings the scene to rest before a level starts, and then lets go of its files.
    void stopWhenRelease();
    void releaseResources();

    void menuClickedMenuItem(Item item) override;
    int getBeginBoostsCoins() override;
    void textureLoaderDidFinishLoad(LoadingLayer* cover) override;
    void willChangeToAdUI() override;
    void willChangeToNormalUI() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;
    void onBackKey() override;

private:
    void loadResources() { art_.load(withLoading_); }
    void initLayer();
    void addTopBar();
    void menuItemCallBack(MapButtons::Item item);
    /// The wheel, or while it is locked the notice of when it opens.
    void rouletteButtonCallBack(MapButtons::Item item);
    void rateMenuCallBack();
    void giveNewUserBonus();
    void showArrivalDialog();
    void waitFingerTimeCallBack();
    void videoAdsDidCache();

    MainMenuAlertType arrival_ = MainMenuAlertType::Plain;
    int level_ = 0;
    bool withLoading_ = false;
    bool loaded_ = false;
    int boostsCoins_ = 0;
    engine::RefPtr<engine::Dictionary> heartDic_;

    MapArt art_;
    engine::RefPtr<MapLayer> map_;
    engine::RefPtr<MapButtons> buttons_;
    engine::RefPtr<MainTopLayer> topBar_;
    MapReports reports_{*this};
    MapDialogs dialogs_{*this, reports_};
    MapPurchases purchases_{*this};
};
