#pragma once

#include "Foundation/Alert/AlertInfoDelegate.h"
#include "Foundation/Alert/AlertInfoMenu.h"
#include "engine/render/ColorLayer.h"

/// How a dialog's panel enters. A toast rises, sinks, and dismisses itself.
enum class AlertAnimationType { None = 0, Pop = 1, Toast = 2 };

/// The base of the game's own dialogs: a layer that swallows every touch that its menu does not take, may darken the
/// screen behind it, and tells a delegate when it leaves. Most subclasses animate themselves.
class AlertInfoBase : public engine::Layer {
public:
    static constexpr int kTouchPriority = -148;
    /// Of the dialog in the node that shows it.
    static constexpr int kZOrder = 250;
    static constexpr int kShadowZOrder = -1;
    static constexpr int kMenuZOrder = 10;

    static AlertInfoBase* createWithDelegate(AlertInfoDelegate* delegate);
    /// The delegate is not owned, and may be null.
    virtual bool initWithDelegate(AlertInfoDelegate* delegate);

    /// Adds the dialog to the node, in the middle of the screen, without the entrance animation.
    virtual void showInNode(engine::Node* node);
    virtual void showInNode(engine::Node* node, bool animated);

    /// Each removes the dialog and then tells the delegate. The dialog lives on to the end of the frame.
    void dismiss();
    void dismissWithClickedMenuItemTag(int tag);
    void menuCallBack(engine::Object* /*sender*/) { dismiss(); }

    void setLayerKeyPadEnabled(bool enabled);

    bool getShowShadowLayer() const { return showShadow_; }
    /// The shadow is left transparent, for the subclass to fade in.
    void setShowShadowLayer(bool show);
    engine::ColorLayer* getShadowLayer() const { return shadow_; }
    /// Ignores null.
    void setShadowLayer(engine::ColorLayer* shadow);

    AlertAnimationType getAlertAnimationType() const { return animationType_; }
    void setAlertAnimationType(AlertAnimationType type) { animationType_ = type; }

    AlertInfoDelegate* getDelegate() const { return delegate_; }
    /// At (0, 0) of the dialog.
    AlertInfoMenu* getMenu() const { return menu_; }
    /// The node that the entrance animation moves. Setting it does not add it.
    engine::Node* getPanel() const { return panel_; }
    void setPanel(engine::Node* panel) { panel_ = panel; }

    bool onTouchBegan(const engine::Touch&) override { return true; }

private:
    void runEntrance();
    void leaveStage();

    bool showShadow_ = false;
    engine::RefPtr<engine::ColorLayer> shadow_;
    engine::RefPtr<AlertInfoMenu> menu_;
    engine::RefPtr<engine::Node> panel_;
    AlertAnimationType animationType_ = AlertAnimationType::Pop;
    AlertInfoDelegate* delegate_ = nullptr;
};
