#pragma once

#include "engine/input/Menu.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"

class KRAlertBase;

/// How a dialog comes and goes. Any other number acts as None.
enum class KRAlertAnimation { None = 0, Pop = 1, Drop = 2, Top = 3, Left = 4, Right = 5, Bottom = 6 };

/// Whoever hosts dialogs.
class KRAlertBaseDelegate {
public:
    virtual void alertBaseBeginShow(KRAlertBase*) {}
    virtual void alertBaseBeginDismiss(KRAlertBase*) {}
    virtual void alertBaseDidShow(KRAlertBase*) {}
    virtual void alertBaseDidDismiss(KRAlertBase*) {}
    /// Sent by the dialogs themselves, never by their base.
    virtual void alertBaseDidPressMenuItem(KRAlertBase*, int /*tag*/) {}

protected:
    ~KRAlertBaseDelegate() = default;
};

/// The kit's modal dialog. It swallows every touch, darkens the scene, and moves a centred content node in and out.
/// While it moves, its menu is disabled and requests to show, dismiss, push or pop are ignored.
class KRAlertBase : public engine::Layer {
public:
    /// By which a scene finds its open dialog, to offer it the back key.
    static constexpr int kTag = 1000;

    /// Builds the shadow, the content node with the background, and the menu.
    virtual bool init();

    virtual void showInNode(engine::Node* parent) { showInNode(parent, animation_); }
    /// The animation counts for this once.
    virtual void showInNode(engine::Node* parent, KRAlertAnimation animation);
    virtual void dismiss() { dismiss(animation_); }
    virtual void dismiss(KRAlertAnimation animation);

    /// Slides out to the left while the other dialog comes in from the right; its popAlert brings this one back.
    void pushAlert(KRAlertBase* other);
    void popAlert();

    /// Whether the dialog took the key.
    virtual bool keyBackPressed() = 0;

    void setAnimation(KRAlertAnimation animation) { animation_ = animation; }
    /// Not retained.
    KRAlertBaseDelegate* getDelegate() const { return delegate_; }
    void setDelegate(KRAlertBaseDelegate* delegate) { delegate_ = delegate; }
    KRAlertBase* getParentAlert() const { return parentAlert_; }
    void setParentAlert(KRAlertBase* alert) { parentAlert_ = alert; }
    /// A dialog that will come back keeps its actions and schedules when it is dismissed.
    void setPushBack(bool pushBack) { pushBack_ = pushBack; }

    bool onTouchBegan(const engine::Touch&) override { return true; }

protected:
    /// Asked once, by init. The content node takes its scaled size, or has none when this is null.
    virtual engine::Sprite* getBGSprite() = 0;
    /// For the dialog itself to call.
    virtual void loadResources() {}
    virtual void unloadResources() {}

    virtual int alertTouchPriority() const { return -1024; }
    virtual int alertZorder() const { return 2000; }
    virtual int alertTag() const { return kTag; }
    virtual float alertShadowOpacity() const { return 0.7f; }

    /// The ends of the two animations. Overrides call the base.
    virtual void didShow();
    virtual void didDismiss();

    bool isAnimating() const { return showing_ || dismissing_; }

    engine::RefPtr<engine::ColorLayer> shadow_;
    /// Everything that is seen of the dialog goes in here.
    engine::RefPtr<engine::Node> contentNode_;
    engine::RefPtr<engine::Sprite> background_;
    engine::RefPtr<engine::Menu> menu_;
    /// How far above the screen's top edge the content starts and ends, when it comes from there.
    float topOffset_ = 0;

private:
    void startShowAnimation(engine::Node* parent, KRAlertAnimation animation);
    engine::Point offScreenPlace(KRAlertAnimation animation) const;
    engine::Action* prepareEntrance(KRAlertAnimation animation);
    engine::Action* makeExit(KRAlertAnimation animation) const;
    void fadeShadow(float seconds, std::uint8_t opacity);

    KRAlertAnimation animation_ = KRAlertAnimation::Drop;
    KRAlertBaseDelegate* delegate_ = nullptr;
    engine::RefPtr<KRAlertBase> parentAlert_;
    bool showing_ = false;
    bool dismissing_ = false;
    bool pushBack_ = false;
};
