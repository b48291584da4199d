/*
 * Follows purchases from the platform's callback to the goods, the report and the save. A product
 * id and a transaction go in through the current KRGameDelegate; the results are read from the
 * shared user, from the notifications heard, from the events that FakeJava recorded, and in one
 * test from a DataSource loaded anew. The delegate has to be installed and the game's
 * configuration decrypted before the store has products to sell. The last tests look at the
 * receipt and price objects by themselves.
 */
#include <gmock/gmock.h>

#include "Foundation/App/GameKitDelegate.h"
#include "Foundation/Config/GameConfig.h"
#include "Foundation/Save/DataSource.h"
#include "Foundation/Store/IAPCallback.h"
#include "Foundation/Store/IAPHelper.h"
#include "Foundation/Store/IAPInfo.h"
#include "KRKit/Archive/KRCoder.h"
#include "engine/core/NotificationCenter.h"
#include "tests/Foundation/ClockAtNoon.h"
#include "tests/support/FakeJava.h"

using namespace engine;
using namespace korvane;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Sells the package's own products.
class PurchaseTest : public testing::Test {
protected:
    void SetUp() override {
        GameKitDelegate::install();
        GameConfig::sharedGameConfig()->decryptGameCfg();
        // Tests pick products by position, from 0 to 13, and product() does not check the range.
        // If this assertion fails, the body of the test is not run.
        ASSERT_EQ(store.getAllProducts().size(), 14u);
        for (const char* name : {kNotificationDidPurchaseProduct, kNotificationPurchaseProductFailed}) {
            // The name is captured by value, so each observer records its own notification after
            // the loop has moved on.
            NotificationCenter::shared().addObserver(&user, name, [=, this](Object*) { heard.push_back(name); });
        }
        // Setting up may call Java as well; those calls must not mix with the ones a test expects.
        java.takeCalls();
    }

    IAPProduct& product(int flag) { return *store.getAllProducts()[flag]; }
    void deliver(int flag, const char* transaction) {
        // Goes in by id and transaction through the delegate, so the lookup of the product is
        // tested along with the grant.
        KRGameDelegate::current().didPurchaseProduct(product(flag).getProductId(), transaction);
    }

    test::ClockAtNoon clock;
    test::FakeJava java;
    IAPHelper& store = *IAPHelper::sharedIAPHelper();
    GameUser& user = gameUser();
    std::vector<std::string> heard;
};

// The transaction is what tells a repeated delivery from a new purchase: the second "t1" brings no
// coins, no event and no notification.
TEST_F(PurchaseTest, ATransactionIsGrantedOnceAndSavedWithItsGoods) {
    const int coins = product(7).getRewardNumber();
    store.setFromWhere("FromMap");
    deliver(7, "t1");
    EXPECT_THAT(java.takeCalls(), Contains("event(CoinStore, [FromMap], [Paid_Coins" + std::to_string(coins) + "_" +
                                           product(7).getReportPrice() + "])"));
    deliver(7, "t1");
    EXPECT_THAT(java.takeCalls(), testing::IsEmpty());
    EXPECT_THAT(heard, ElementsAre(kNotificationDidPurchaseProduct));
    EXPECT_EQ(user.getCoinPayBack(), coins);

    // The test does not call save, so finding the goods and the transaction here shows that the
    // grant itself wrote both to the disk.
    const DataSource saved;
    EXPECT_EQ(saved.getGameUser()->getCoin(), 200 + coins);
    EXPECT_EQ(saved.getGameUser()->getPayLevel(), 6);
    EXPECT_TRUE(saved.getAppInfo()->getDidRemoveAd());
    auto* again = IAPProduct::create();
    again->getPurchasedInfo()->setTransactionId("t1");
    // A new object with only the same transaction id is recognised, so the check does not depend
    // on which object was bought.
    EXPECT_TRUE(saved.getIAPInfo()->isAlreadyGivenReward(again));
}

// One life is spent, then 5 are granted twice: 4 + 5 + 5 = 14, past the full count of 5, so no
// refill timer runs. An empty transaction cannot mark a purchase as a repeat.
TEST_F(PurchaseTest, LivesGoBeyondFullAndAnEmptyTransactionIsGrantedEachTime) {
    user.spendLifeOnLevel();
    deliver(0, "");
    deliver(0, "");
    EXPECT_EQ(user.getCurrentLives(), 14);
    EXPECT_EQ(user.getRefreshTime(), 0);
    deliver(1, "t1");
    EXPECT_EQ(user.getEndlessLifeEndTime(), clock.now + 7200);
    EXPECT_EQ(user.getCoin(), 200);
    EXPECT_TRUE(user.getIsPayUser());
}

// A pack's bonuses are added up by type and compared with what the user gained. The coins must
// equal the product's reward number, counted once.
TEST_F(PurchaseTest, APackGrantsItsCoinsOnceAndEachOtherBonus) {
    std::map<int, int> counts;
    for (const auto& bonus : GameConfig::sharedGameConfig()->getShopPackWithID(5)->getBonusArray()) {
        // A type may occur more than once, hence the sum; types that do not occur read as 0 below.
        counts[toInt(bonus->getBonusType())] += bonus->getCount();
    }
    store.setFromWhere("Elsewhere");
    deliver(13, "t1");
    EXPECT_EQ(user.getCoin(), 200 + product(13).getRewardNumber());
    // Bonus type 2 counts hours of unlimited lives, so its count is multiplied by 3600.
    EXPECT_EQ(user.getEndlessLifeEndTime(), clock.now + 3600 * counts[2]);
    for (int type = 3; type <= 6; ++type)
        EXPECT_EQ(user.getPropWithID(BoostType{type + 3})->getCount(), 3 + counts[type]);
    // An origin that the report does not know, such as "Elsewhere", is sent as CoinStore.
    EXPECT_THAT(java.takeCalls(), Contains(HasSubstr("event(CoinStore, [CoinStore], [Paid_Pack")));

    deliver(8, "t2");
    // Packs and coins have separate levels: after products 13 and 8 the pack level is 6 and the
    // other is still 0, whereas product 7 raises that one to 6.
    EXPECT_EQ(user.getPayPackLevel(), 6);
    EXPECT_EQ(user.getPayLevel(), 0);
}

// No product, an unknown id and a product without data each come in by a different way and end in
// the same InvalidProduct report.
TEST_F(PurchaseTest, FailuresAreReportedAndGrantNothing) {
    IAPCallback::didPurchaseProduct(nullptr);
    KRGameDelegate::current().didPurchaseProduct("no.such.product", "t1");
    store.purchaseProduct(IAPProduct::create());
    EXPECT_THAT(java.takeCalls(), Contains("event(PaidFailed, [ErrorCode], [InvalidProduct])").Times(3));

    // An error code without a name of its own is reported as Unknow, together with the item that
    // was being bought.
    IAPCallback::purchaseProductFailed(&product(0), nullptr, IAPErrorCode{13});
    EXPECT_THAT(java.takeCalls(), ElementsAre("event(PaidFailed, [PayItems, ErrorCode], [Pay_5Lives, Unknow])",
                                              "event(InAppPurchase, [IAP], [Failed])"));
    // The three invalid products and this failure make four notifications.
    EXPECT_THAT(heard, testing::AllOf(testing::SizeIs(4), testing::Each(kNotificationPurchaseProductFailed)));
    EXPECT_FALSE(user.getIsPayUser());
}

// The second request is dropped while the first is open. A failed answer closes it as well,
// otherwise prices could not be asked for again.
TEST_F(PurchaseTest, OnePriceRequestRunsAtATime) {
    store.requestAllLocalizedPrice();
    store.requestAllLocalizedPrice();
    EXPECT_THAT(java.takeCalls(), ElementsAre(HasSubstr(product(13).getProductId())));
    IAPCallback::updateAllLocalizedPriceFailed(nullptr);
    store.requestAllLocalizedPrice();
    EXPECT_EQ(java.takeCalls().size(), 1u);
}

// Whether the receipt is saved depends on its having been set or read, not on its content: the
// empty one from an older save is written again, while one that was never set leaves no key.
TEST(IAPPurchasedInfo, LeavesOutTheReceiptThatNothingSetsAndReadsOneThatWasSaved) {
    auto* info = IAPPurchasedInfo::create();
    info->setTransactionId("t1");
    const auto* saved = KRCoder::getObjectDictionary(info)->get<Dictionary>("CodingValue");
    ASSERT_TRUE(saved);
    EXPECT_THAT(saved->keys(), ElementsAre("transactionId"));

    auto* older = Dictionary::create();
    older->setString("receiptData", "");
    older->setString("transactionId", "t2");
    auto* read = IAPPurchasedInfo::create();
    read->initWithCoder(KRCoder::create(older));
    EXPECT_EQ(read->getTransactionId(), "t2");
    EXPECT_EQ(read->getReceiptData(), "");
    EXPECT_THAT(KRCoder::getObjectDictionary(read)->get<Dictionary>("CodingValue")->keys(),
                ElementsAre("receiptData", "transactionId"));
}

// The price shown follows the language, here yuan, while the reported one stays in dollars; as a
// number, 4.99 is reported as 5.
TEST(IAPProduct, ShowsAndReportsItsPrice) {
    test::FakeJava java;
    auto* cfg = IAPProductCfg::create();
    cfg->setPrice(4.99f, IAPPriceLocale::Dollar);
    cfg->setPrice(30, IAPPriceLocale::Yuan);
    auto* product = IAPProduct::create(cfg);

    KRLanguageHelper::setCurrentLanguage(KRLanguageType::TraditionalChinese);
    EXPECT_EQ(product->getPrice(), "¥30.00");
    EXPECT_EQ(product->getReportPrice(), "$4.99");
    java.answer("getCurrentChannel", 3);
    EXPECT_EQ(product->getReportPriceNumber(), 5);

    // A fraction of zeros is cut only when it ends the text and has the one separator before it.
    // "12,00 €" ends in the currency and "1.000,00" has two separators, so both stay as given.
    const std::pair<const char*, const char*> prices[] = {
        {"$0.99", "$0.99"}, {"$1.00", "$1"}, {"€12,00", "€12"}, {"12,00 €", "12,00 €"}, {"1.000,00", "1.000,00"}};
    for (const auto& [given, shown] : prices) {
        product->setLocalizedPrice(given);
        EXPECT_EQ(product->getPrice(), shown);
    }
}

} // namespace
