/*
 * Checks calendar arithmetic on KRDate, the parsing of a server's time reply, and the requests
 * that fetch it. The request tests run against a loopback server with four addresses and collect
 * each notification as a number, so that one list shows how many outcomes there were and in what
 * order.
 */
#include <gmock/gmock.h>

#include "KRKit/Date/KRDateKitHelper.h"
#include "engine/core/NotificationCenter.h"
#include "tests/support/LoopbackServer.h"

using namespace engine;
using namespace korvane;
using testing::ElementsAre;

namespace {

TEST(KRDate, FieldsCarryOverAndKeepTheClockAcrossSummerTime) {
    // One hour ahead of UTC in winter and two in summer, so July and January differ in offset.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    KRDate date(1500199200.75); // Sunday 16 July 2017, noon.
    EXPECT_EQ(date.getWeekday(), 7);

    // Month 13 carries into January 2018. The clock stays at 12 although the offset changes, and
    // the 16th is a Tuesday, day 2 in a week where Sunday is 7.
    date.setMonth(13);
    EXPECT_THAT((std::array{date.getYear(), date.getMonth(), date.getDay(), date.getHour(), date.getWeekday()}),
                ElementsAre(2018, 1, 16, 12, 2));
    // This is 11:00 UTC, noon in winter time; the .75 of the start is gone after setting a field.
    EXPECT_EQ(date.getSecondsSince1970(), 1516100400);
}

TEST(KRDate, OnlyATimestampThatTheCalendarHoldsIsADate) {
    // In turn: a text instead of a number, an overflowing number, one far before any calendar
    // year, JSON that is not an object, and no JSON.
    for (const char* reply : {R"({"servertimestamp":"5"})", R"({"servertimestamp":1e999})",
                              R"({"servertimestamp":-1e30})", "[5]", "<html>"}) {
        EXPECT_FALSE(KRDateKitHelper::parseDate(reply)) << reply;
    }
}

class ServerTime : public testing::Test {
protected:
    static constexpr double kFailed = -1;
    static constexpr const char* kGoodReply = R"({"servertimestamp":1500000000000})";

    ServerTime() {
        center.addObserver(&helper, kNotificationKRDateKitDidLoadServerTime, [this](Object* date) {
            outcomes.push_back(static_cast<KRDate*>(date)->getSecondsSince1970());
        });
        center.addObserver(&helper, kNotificationKRDateKitLoadServerTimeFailed,
                           [this](Object*) { outcomes.push_back(kFailed); });
    }
    // The centre is shared and the observers capture this fixture, so they must go before it does.
    ~ServerTime() override { center.removeAllObservers(&helper); }

    NotificationCenter& center = NotificationCenter::shared();
    // Must be declared before helper, whose four addresses are taken from it.
    test::LoopbackServer server;
    KRDateKitHelper helper{{server.url("/1"), server.url("/2"), server.url("/3"), server.url("/4")}};
    std::vector<double> outcomes;
};

TEST_F(ServerTime, TheFirstUsableAnswerWinsAndASecondRequestIsDropped) {
    // The body is good but the status is 500, so the answer does not count and the next address is
    // asked.
    server.reply("/1", kGoodReply, 500);
    server.reply("/2", R"({"servertimestamp":1e999})");
    server.reply("/3", kGoodReply);
    helper.requestServerTime(20);
    helper.requestServerTime(20);
    EXPECT_TRUE(helper.isLoadingServerTime());
    test::finishHttpRequests();

    // The reply is in milliseconds, the outcome in seconds. A single outcome and three requests
    // show that the second call started nothing and that /4 was not needed.
    EXPECT_THAT(outcomes, ElementsAre(1.5e9));
    EXPECT_THAT(server.requests(), testing::UnorderedElementsAre("/1", "/2", "/3"));
}

TEST_F(ServerTime, FailsOnceAfterAllFourAndCanBeTriedAgain) {
    // Four kinds of trouble: bytes that are not HTTP at /1, a cut JSON text at /3, and no reply
    // set up at /2 and /4.
    server.replyRaw("/1", "\x01 nonsense");
    server.reply("/3", "{\"servertimestamp\":");
    helper.requestServerTime(20);
    test::finishHttpRequests();
    EXPECT_EQ(server.requests().size(), 4u);

    server.reply("/4", kGoodReply);
    // Accepted because the failure ended the loading state; otherwise it would be dropped like a
    // second request.
    helper.requestServerTime(20);
    test::finishHttpRequests();
    EXPECT_THAT(outcomes, ElementsAre(kFailed, 1.5e9));
}

} // namespace
