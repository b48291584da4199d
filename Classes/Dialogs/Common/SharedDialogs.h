#pragma once

#include "Dialogs/Common/OpenDialog.h"
#include "KRKit/KRSupport/KRAlertBase.h"

class AlertInfoDelegate;
class ShopVideoBonusAlert;
enum class SoundBackground;

// What the map and the level do alike for the dialogs that both of them show.
namespace ui {

/// Whether one of these is open.
template <class... Dialogs>
bool isOpen(const engine::Node& scene) {
    return (openDialog<Dialogs>(scene) || ...);
}

/// For the back key: closes the dialog as its button would, and answers whether it was open.
template <class Dialog>
bool closeIfOpen(const engine::Node& scene) {
    Dialog* dialog = openDialog<Dialog>(scene);
    if (dialog) dialog->closeAlertAction();
    return dialog != nullptr;
}

void showKitDialog(engine::Node& scene, KRAlertBaseDelegate* delegate, KRAlertBase* dialog, KRAlertAnimation animation);
/// The choice of language, over the settings.
void showLanguageAlert(engine::Node& scene, KRAlertBaseDelegate* delegate);
/// The coins that a rewarded video in the coin shop has earned.
void showShopVideoBonusAlert(engine::Node& scene, KRAlertBaseDelegate* delegate);

/// Answers a code of the coin shop: the back key follows its movements, and a video brings the gift.
void answerCoinShop(engine::Layer& scene, KRAlertBaseDelegate* giftDelegate, int code);

/// Answers a code of the settings; `track` is the scene's music.
void answerSettings(engine::Layer& scene, AlertInfoDelegate* delegate, KRAlertBaseDelegate* kitDelegate,
                    SoundBackground track, int code);
/// Brings the settings back when the choice of language has gone.
void returnToSettings(engine::Layer& scene);

/// Flies the coins of a claim to the coin shop's counter, if the shop is open.
void flyGiftToShop(engine::Node& scene, const ShopVideoBonusAlert& gift, int claim);

} // namespace ui
