#pragma once

#include "Foundation/GameCodes.h"
#include "LevelPlay/Dialogs/LevelAlert.h"

/// Sells one of the boosters of the booster bar for coins, in packs of 1, 3 and 9. After a purchase, which is saved by
/// then, the delegate is sent the size of the pack, and the dialog closes.
class NewBuyBoosterAlert : public LevelAlert {
public:
    /// Sent in place of a pack's size; the dialog stays.
    enum class Code { NeedCoins = 0 };

    static NewBuyBoosterAlert* createWithDelegateBoostID(AlertInfoDelegate* delegate, BoostType id, int level);
    bool initWithDelegateBoostID(AlertInfoDelegate* delegate, BoostType id, int level);

    using LevelAlert::showInNode;
    void showInNode(engine::Node* node, bool animated) override;

    /// For the close button and the back key. Ignored once the dialog is leaving.
    void closeAlertAction(engine::Object* sender = nullptr);

    BoostType getBoostID() const { return boostID_; }
    /// The booster's description as a picture.
    std::string getContentSpriteFrameName() const;

    /// The size of the pack behind the button with this tag, 1 to 3 from the top; any other tag sells one.
    static int getPropNumberWithIndex(int tag);
    /// The picture of a row's pack size, 0 to 2 from the top.
    static std::string getItemNumberSpriteFrameName(int index);

private:
    void initAlert();
    void initContent();
    engine::Node* createDescription();
    void initBuyItems();
    static void doBuyButtonAction(engine::MenuItem& button);

    std::string getTitleSpriteFrameName() const;
    std::string getIconSpriteFrameName() const;
    std::string getItemIconSpriteFrameName() const;
    int getPriceWithNumber(int pieces) const;

    void buyButtonCallBack(int pieces);
    void report(const std::string& action) const;

    BoostType boostID_ = BoostType::Color;
    int level_ = 0;
    bool closing_ = false;
    engine::Vector<AlertInfoMenu> itemMenus_;
};
