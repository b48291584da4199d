#pragma once

#include "Foundation/App/SceneRouter.h"
#include "KRKit/KRSupport/KRScrollLayer.h"
#include "engine/core/Values.h"

class KRLazyScrollLayer;
class KRMenu;
class LevelPointMenuSprite;

/// The scene around the world map.
class MapLayerDelegate : public korvane::KRScrollLayerDelegate {
public:
    virtual MainMenuAlertType getMainMenuAlertType() const = 0;
    /// A level's button was tapped, or the marker has arrived on it.
    virtual void pagePointClickedCallBack(int level) = 0;
    /// The scroller has loaded a page, which wants its cloud shadows.
    virtual void createCloud(engine::Node* page) = 0;
};

/// The world map: the scrolling pages, a button for every level, the marker that shows how far the player has come, and
/// drifting cloud shadows. Points are design points on the whole map.
class MapLayer : public engine::Layer {
public:
    using LevelPoints = engine::Map<int, LevelPointMenuSprite>;

    /// Centred on the level, which is also where a walk ends. The delegate is not owned.
    static MapLayer* createWithLevel(int level, MapLayerDelegate* delegate);
    bool initWithLevel(int level, MapLayerDelegate* delegate);

    /// Places the marker, or walks it to the map's level, as the arrival asks.
    void initRoleSprite();
    /// Hides the buttons that are off screen.
    void dealPointsVisible();
    /// Starts the cloud shadows on all that is on the map now, or on one page.
    void createCloudSprite();
    void createCloudSprite(engine::Node* page);
    /// The pointing hand. A level without a button is ignored.
    void doFingerClickAction(int level);
    void stopFingerClickAction(int level);
    /// Ends all that could still ask for a picture.
    void stopWhenRelease();
    void refreshLanguageUI();

    engine::Point getLevelPointsPosition(int level, int page) const;
    /// Where the walk starts, and where it ends.
    void setFrontPointWithIndex(int level, int page);
    void setBehindPointWithIndex(int level, int page);
    engine::Point getFrontPoint() const { return frontPoint_; }
    void setFrontPoint(engine::Point point) { frontPoint_ = point; }
    engine::Point getBehindPoint() const { return behindPoint_; }
    void setBehindPoint(engine::Point point) { behindPoint_ = point; }
    /// Where the marker comes to stand.
    engine::Point getRolePoint() const { return rolePoint_; }
    void setRolePoint(engine::Point point) { rolePoint_ = point; }

    const LevelPoints& getLevelPoints() const { return levelPoints_; }
    engine::Dictionary* getLevelPointsDic() const { return levelPointsDic_; }
    void setLevelPointsDic(engine::Dictionary* table) { levelPointsDic_ = table; }

    /// Tables that a subclass may park here; the map reads none of them.
    engine::Dictionary* getLevelIndexDic() const { return levelIndexDic_; }
    void setLevelIndexDic(engine::Dictionary* table) { levelIndexDic_ = table; }
    engine::Dictionary* getPointDic() const { return pointDic_; }
    void setPointDic(engine::Dictionary* table) { pointDic_ = table; }
    engine::Dictionary* getBoxLightDic() const { return boxLightDic_; }
    void setBoxLightDic(engine::Dictionary* table) { boxLightDic_ = table; }
    engine::Dictionary* getBoxMenuDic() const { return boxMenuDic_; }
    void setBoxMenuDic(engine::Dictionary* table) { boxMenuDic_ = table; }

private:
    int pageOf(int level) const;
    void addScroller();
    void addLevelButtons();
    void setFontAndBehindPoint();
    float startOffset() const;
    bool arrivesWalking() const;
    engine::Node* addMarker(int level, engine::Point position);
    void placeMarker();
    void walkMarker();
    void openMapLevel();

    MapLayerDelegate* delegate_ = nullptr;
    int level_ = 1;
    engine::RefPtr<KRLazyScrollLayer> scroller_;
    engine::RefPtr<KRMenu> pointsMenu_;
    LevelPoints levelPoints_;
    engine::RefPtr<engine::Dictionary> levelPointsDic_;
    engine::RefPtr<engine::Dictionary> levelIndexDic_, pointDic_, boxLightDic_, boxMenuDic_;
    engine::Point frontPoint_;
    engine::Point behindPoint_;
    engine::Point rolePoint_;
};
