#pragma once

#include <gmock/gmock.h>

#include "BuildSettings.h"
#include "Foundation/Alert/AlertInfoDelegate.h"
#include "Foundation/App/GameApplication.h"
#include "Foundation/App/GameKitDelegate.h"
#include "Foundation/Config/GameConfig.h"
#include "Foundation/Save/DataSource.h"
#include "GameUtil/ScreenArt.h"
#include "KRKit/KRSupport/KRAlertBase.h"
#include "KRKit/Language/KRLanguageHelper.h"
#include "KRKit/Resolution/KRResolutionHelper.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/TextureCache.h"
#include "tests/Foundation/ClockAtNoon.h"
#include "tests/support/FakeJava.h"
#include "tests/support/Stage.h"

/// A scene with the real package behind it, which notes the codes that its dialogs send.
class ShopFixture : public testing::Test, public AlertInfoDelegate, public KRAlertBaseDelegate {
protected:
    /// Noted among the codes.
    static constexpr int kDismissed = -1;

    ShopFixture() {
        korvane::KRResolutionHelper::sharedResolutionHelper()->fitResolution();
        GameApplication::fitResolution();
        // Set before the sheet below is loaded, as the key applies to the textures read from then
        // on.
        engine::TextureCache::shared().setKey(settings::kTextureKey);
        korvane::KRLanguageHelper::setCurrentLanguage(korvane::KRLanguageType::English);
        GameKitDelegate::install();
        GameConfig::sharedGameConfig()->decryptGameCfg();
        art.addSheet("AlertLayer/AlertButton.plist");
        user.setIsLoadedServerTime(true);
        java.answer("isVideoAdAvailable", true);
        java.answer("showVideoAd", true);
    }

    void alertInfoDidClickedMenuItem(AlertInfoBase*, int code) override { codes.push_back(code); }
    void alertInfoDidDismiss(AlertInfoBase*) override { codes.push_back(kDismissed); }
    void setLayerKeyPadEnabled(AlertInfoBase*, bool) override {}
    void alertHelpLayerWithStep(AlertInfoBase*, int) override {}
    void alertBaseDidPressMenuItem(KRAlertBase*, int code) override { codes.push_back(code); }
    void alertBaseDidDismiss(KRAlertBase*) override { codes.push_back(kDismissed); }

    /// The first visible node that shows this frame or text; null when there is none.
    static engine::Node* find(engine::Node* node, const std::string& shown) {
        if (!node->isVisible()) return nullptr;
        if (node->summary().frame == shown || node->summary().text == shown) return node;
        for (engine::Node* child : node->getChildren()) {
            if (engine::Node* found = find(child, shown)) return found;
        }
        return nullptr;
    }
    bool shows(const std::string& shown) const { return find(stage.scene(), shown) != nullptr; }
    void press(const std::string& shown) const {
        // A fatal failure leaves only this function, so the calling test carries on without the
        // tap.
        ASSERT_TRUE(shows(shown)) << shown;
        stage.tap(find(stage.scene(), shown));
    }

    template <class Dialog>
    engine::RefPtr<Dialog> pop(Dialog* dialog) {
        dialog->setAnimation(KRAlertAnimation::Pop);
        dialog->setDelegate(this);
        dialog->showInNode(stage.scene());
        return dialog;
    }

    static void post(const char* notification) { engine::NotificationCenter::shared().post(notification); }

    test::ClockAtNoon clock;
    test::FakeJava java;
    test::Stage stage{{768, 1280}};
    ScreenArt art;
    GameUser& user = gameUser();
    std::vector<int> codes;
};
