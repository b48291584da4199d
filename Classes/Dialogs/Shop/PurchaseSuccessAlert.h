#pragma once

#include "GameUtil/ScreenArt.h"
#include "KRKit/KRSupport/KRAlertBase.h"

/// Confirms a purchase of coins or of a pack, which has been granted already. On closing it sends the product's flag
/// as its item code, upon which the scene flies the goods to their places.
class PurchaseSuccessAlert : public KRAlertBase {
public:
    static PurchaseSuccessAlert* create(int productFlag);
    using KRAlertBase::init;
    bool init(int productFlag);

    /// Empty for a product that is neither coins nor a pack.
    std::string getIconName() const;
    float getLightScale() const;

    bool keyBackPressed() override;

protected:
    engine::Sprite* getBGSprite() override { return nullptr; }
    void loadResources() override;
    void unloadResources() override { art_.release(); }
    void didShow() override;

private:
    void addProduct(engine::Node* panel);
    void addButtons(engine::Node* panel);
    void close();

    ScreenArt art_;
    int productFlag_ = 0;
    engine::RefPtr<engine::Menu> buttons_;
};
