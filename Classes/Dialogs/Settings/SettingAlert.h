#pragma once

#include <utility>
#include <vector>

#include "Foundation/Alert/AlertInfoBase.h"
#include "GameUtil/ScreenArt.h"
#include "engine/render/Sprite.h"

/// The switches for sound, music and notifications, and the ways to the rating prompt, the support mail, the choice of
/// language and the policy pages. The switches change the player's settings at once; the next save writes them.
class SettingAlert : public AlertInfoBase {
public:
    enum class Code {
        /// The scene starts its track again.
        MusicOn = 1,
        Rate = 2,
        /// The panel has come to rest, after dropping in or after the choice of language.
        Shown = 3,
        /// The panel has stepped aside, and waits for showBackLanguageDismiss.
        Language = 5,
    };

    static SettingAlert* createWithDelegate(AlertInfoDelegate* delegate);
    bool initWithDelegate(AlertInfoDelegate* delegate) override;

    /// Ignored unless the panel is at rest.
    void closeAlertAction(engine::Object* sender = nullptr);
    void showBackLanguageDismiss();
    void refreshLanguageUI();

private:
    enum class Item { Sound = 1, Music, Notice, Rate, Support, Language, Terms, Privacy };
    struct Switch;

    void initAlert();
    void addSwitch(const Switch& toggle);
    void addLargeButton(Item item, const char* name, float height);
    void addLink(Item item, const char* name, float height);
    void addVersion();

    void musicSoundMenuCallBack(const Switch& toggle, engine::MenuItemSprite* button);
    void menuItemCallback(Item item);
    void gdprButtonCallBack(Item item);
    void didComeToRest();
    void showLanguageLayer() { send(Code::Language); }
    void closeActionCallBack() { dismiss(); }
    void send(Code code);

    ScreenArt art_;
    engine::RefPtr<engine::Menu> buttons_;
    engine::RefPtr<engine::MenuItem> closeButton_;
    /// What differs by language, each with the name that its frames start with.
    std::vector<std::pair<engine::RefPtr<engine::Sprite>, const char*>> localizedPictures_;
    std::vector<std::pair<engine::RefPtr<engine::MenuItemSprite>, const char*>> largeButtons_;
};
