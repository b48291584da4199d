/*
 * Turns the codes that the coin shop and the settings report into actions on the scene. Dialogs
 * are looked up among the scene's children each time, so a code that arrives after its dialog has
 * gone finds null and is handled as such. The back key is switched off while a dialog moves and on
 * again when it reports that it is shown. Codes without a case are ignored.
 */
#include "Dialogs/Common/SharedDialogs.h"

#include "Dialogs/Common/PurchaseFlights.h"
#include "Dialogs/Settings/LanguageLayer.h"
#include "Dialogs/Settings/RateAlert.h"
#include "Dialogs/Settings/SettingAlert.h"
#include "Dialogs/Shop/BuyCoinAlert.h"
#include "Dialogs/Shop/ShopVideoBonusAlert.h"
#include "Foundation/Sound/GameSound.h"

using namespace engine;

namespace ui {

void showKitDialog(Node& scene, KRAlertBaseDelegate* delegate, KRAlertBase* dialog, KRAlertAnimation animation) {
    dialog->setAnimation(animation);
    // The delegate and the animation are set before the dialog is shown, so that both are in place
    // when it appears.
    dialog->setDelegate(delegate);
    dialog->showInNode(&scene);
}

void showLanguageAlert(Node& scene, KRAlertBaseDelegate* delegate) {
    showKitDialog(scene, delegate, LanguageLayer::create(), KRAlertAnimation::None);
}

void showShopVideoBonusAlert(Node& scene, KRAlertBaseDelegate* delegate) {
    showKitDialog(scene, delegate, ShopVideoBonusAlert::create(), KRAlertAnimation::Pop);
}

void answerCoinShop(Layer& scene, KRAlertBaseDelegate* giftDelegate, int code) {
    switch (code) {
        case BuyCoinAlert::kClosing:
            return scene.setBackKeyEnabled(false);
        case BuyCoinAlert::kShown:
            return scene.setBackKeyEnabled(true);
        case BuyCoinAlert::kNextVideoCompleted:
            // A gift that is still open is only reloaded, so that a second one does not cover it;
            // if it has been closed, a new one is shown as after the first video.
            if (auto* gift = openDialog<ShopVideoBonusAlert>(scene)) return gift->reloadAlert();
            [[fallthrough]];
        case BuyCoinAlert::kFirstVideoCompleted:
            return showShopVideoBonusAlert(scene, giftDelegate);
    }
}

void answerSettings(Layer& scene, AlertInfoDelegate* delegate, KRAlertBaseDelegate* kitDelegate, SoundBackground track,
                    int code) {
    using enum SettingAlert::Code;
    switch (static_cast<SettingAlert::Code>(code)) {
        case MusicOn:
            return GameSound::sharedGameSound()->playBackground(track, true);
        case Shown:
            return scene.setBackKeyEnabled(true);
        case Language:
            return showLanguageAlert(scene, kitDelegate);
        case Rate:
            // A prompt that is already open is left alone, so repeated presses do not stack
            // prompts.
            if (isOpen<RateAlert>(scene)) return;
            auto* prompt = RateAlert::createWithDelegate(delegate, RateAlertFromType::Settings);
            prompt->setFromWhere("Settings");
            return prompt->showInNode(&scene);
    }
}

void returnToSettings(Layer& scene) {
    auto* settings = openDialog<SettingAlert>(scene);
    if (!settings) return;
    // Off while the settings move back in; the Shown code in answerSettings turns it on again.
    scene.setBackKeyEnabled(false);
    settings->showBackLanguageDismiss();
}

void flyGiftToShop(Node& scene, const ShopVideoBonusAlert& gift, int claim) {
    const auto* shop = openDialog<BuyCoinAlert>(scene);
    if (!shop) return;
    // The gift may be gone when the coins land, and the shop too.
    const int delta = claim == ShopVideoBonusAlert::kFirstClaim ? gift.getDeltaCoin() : 0;
    flyGiftCoins(&scene, gift.getShowCoinPoint(), shop->getCoinPoint(), [&scene, delta] {
        if (auto* stillOpen = openDialog<BuyCoinAlert>(scene)) stillOpen->refreshCoin(delta);
    });
}

} // namespace ui
