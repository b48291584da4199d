#pragma once

#include <climits>

#include "KRKit/Featured/KRAdRequestManager.h"
#include "engine/input/Menu.h"
#include "engine/render/Sprite.h"

namespace korvane {

/// Any other value shows and dismisses at once.
enum class KRAdAlertAnimation { None = 0, Fade, Bounce, FromLeft, FromRight, FromTop, FromBottom, DoubleBounce };

/// The pop-up that promotes one app, above everything else. It fetches the app's icon and opens its page; a subclass
/// supplies the pieces of the panel.
class KRAdAlertBase : public engine::Layer {
public:
    virtual bool init();

    /// Shows a copy of the unit. The kit calls it before showInNode.
    void reload(const KRAdUnit* unit);
    void setDisplayAnimation(KRAdAlertAnimation animation) { animation_ = animation; }

    /// Both do nothing while the dialog comes or goes, and the first without a parent.
    virtual void showInNode(engine::Node* parent);
    virtual void dismiss();

    bool onTouchBegan(const engine::Touch&) override { return true; }

protected:
    ~KRAdAlertBase() override;

    virtual engine::Sprite* getBGSprite() = 0;
    virtual engine::Size getIconSize() = 0;
    virtual engine::Point getIconPosition() = 0;
    /// These four may give null. The install item and the description are asked for again for each unit.
    virtual engine::MenuItem* getInstallMenuItem() = 0;
    virtual engine::MenuItem* getCloseMenuItem() = 0;
    virtual engine::Node* getDescriptionNode() = 0;
    virtual engine::Sprite* getLoadingIconSprite() { return nullptr; }

    virtual int alertTouchPriority() const { return INT_MIN + 1; }
    virtual int alertZorder() const { return INT_MAX; }
    virtual int alertTag() const { return 0; }
    virtual float alertShadowOpacity() const { return 0.7f; }

    virtual void closeAction(engine::Object* sender);
    virtual void installAction(engine::Object* sender);
    virtual void didShow() { showing_ = false; }
    virtual void didDismiss();

    /// Null until the kit has chosen one.
    KRAdUnit* getAdUnit() const { return unit_; }
    /// The panel.
    engine::Node* getContainer() const { return container_; }

private:
    void rebuildOffer();
    void loadIcon();
    void didLoadIcon(const KRAdKitRequest& request, const engine::HttpResponse& response);
    /// Replaces the icon or the loading picture.
    void showInIconPlace(engine::Sprite* sprite);
    void showIcon(engine::Texture* texture);

    bool isAnimated() const;
    bool slides() const;
    engine::Point slideEnd() const;

    engine::RefPtr<engine::Node> shadow_;
    engine::RefPtr<engine::Node> container_;
    engine::RefPtr<engine::Sprite> background_;
    engine::RefPtr<engine::Menu> menu_;
    engine::RefPtr<engine::MenuItem> installItem_;
    engine::RefPtr<engine::Node> description_;
    engine::RefPtr<engine::Sprite> icon_;
    engine::RefPtr<KRAdUnit> unit_;

    KRAdAlertAnimation animation_ = KRAdAlertAnimation::Bounce;
    float backgroundScale_ = 1;
    bool showing_ = false;
    bool dismissing_ = false;
    bool installPressed_ = false;
};

} // namespace korvane
