/*
 * Checks how a fault is written and what happens when a scripted journey is replayed with one.
 * Fault::parse() reads a kind, a delay for the late kind, the request after "@" and an optional
 * number after "#"; replayWithFault() then runs the purchases with that fault. The replays cover a
 * link that holds, a link that breaks and a request that is sent too few times.
 */
#include "playtest/FaultReplay.h"

#include <gmock/gmock.h>

#include "playtest/Failure.h"

namespace playtest {
namespace {

using Kind = devserver::LinkFault::Kind;
using testing::HasSubstr;

TEST(FaultText, NamesAKindARequestAndWhichOfThem) {
    // Without "#" the first request is meant, and kinds other than late have a delay of 0. The
    // word for Trickle is "bytes".
    const struct {
        const char* text;
        Kind kind;
        double delay;
        int occurrence;
    } cases[] = {
        {"silent@TILI_ACTION_REQ", Kind::Silent, 0, 1},  {"closed@TILI_ACTION_REQ#3", Kind::Closed, 0, 3},
        {"late2.5@TILI_ACTION_REQ", Kind::Late, 2.5, 1}, {"twice@TILI_ACTION_REQ#12", Kind::Twice, 0, 12},
        {"bytes@TILI_ACTION_REQ", Kind::Trickle, 0, 1},
    };
    for (const auto& [text, kind, delay, occurrence] : cases) {
        const Fault fault = Fault::parse(text);
        EXPECT_EQ(fault.kind, kind) << text;
        EXPECT_EQ(fault.delay, delay) << text;
        EXPECT_EQ(fault.occurrence, occurrence) << text;
        EXPECT_EQ(fault.request, game::MSG_TYPE::TILI_ACTION_REQ) << text;
        // Only Silent and Closed break the link; under the other kinds the journey is expected to
        // go on.
        EXPECT_EQ(fault.breaksLink(), kind == Kind::Silent || kind == Kind::Closed) << text;
    }
    // Each text breaks one rule: no request, an unknown kind, a missing delay, a negative delay, a
    // number below 1, characters after the number, an unknown request.
    for (const char* text : {"silent", "loud@TILI_ACTION_REQ", "late@TILI_ACTION_REQ", "late-1@TILI_ACTION_REQ",
                             "twice@TILI_ACTION_REQ#0", "twice@TILI_ACTION_REQ#2x", "twice@NO_SUCH_REQ"}) {
        EXPECT_THROW(Fault::parse(text), Failure) << text;
    }
}

/// Gold buys action points twice; the second purchase's price doubles.
constexpr std::string_view kPurchases = R"(login veteran
tap Button_Spirit
tap goldBuyBtn
tap Confirm
sent TILI_ACTION_REQ type: 2
see goldNum "1000"
wait 1
tap goldBuyBtn
tap Confirm
sent TILI_ACTION_REQ type: 2
see goldNum "2000"
)";

FaultOutcome replay(std::string_view fault) {
    return replayWithFault({}, Fault::parse(std::string(fault)), "purchases", kPurchases);
}

TEST(FaultReplay, AJourneyWhoseLinkHoldsPassesAsWritten) {
    // The fault falls on the second purchase, and the final check of the price must hold all the
    // same.
    const FaultOutcome outcome = replay("twice@TILI_ACTION_REQ#2");
    EXPECT_TRUE(outcome.passed) << outcome.report;
    EXPECT_THAT(outcome.report, HasSubstr("passed as written"));
}

TEST(FaultReplay, AJourneyWhoseLinkBreaksStopsAndThePlayerComesBack) {
    const FaultOutcome outcome = replay("closed@TILI_ACTION_REQ#1");
    EXPECT_TRUE(outcome.passed) << outcome.report;
    EXPECT_THAT(
        outcome.report,
        HasSubstr("the link broke during line 4 on MainScene, which was cut short, and lines 5 to 11 were skipped"));
    EXPECT_THAT(outcome.report, HasSubstr("logged in again"));
}

TEST(FaultReplay, ARequestThatIsNeverSentIsReportedWithThoseThatAre) {
    // The script buys twice, so a third request never comes. The report lists the two that were
    // sent, with their fields, to show which numbers exist.
    const FaultOutcome outcome = replay("silent@TILI_ACTION_REQ#3");
    EXPECT_FALSE(outcome.passed);
    EXPECT_THAT(outcome.report, HasSubstr("never sends TILI_ACTION_REQ #3; it sends 2:\n  #1: type: 2\n  #2: type: 2"));
}

}  // namespace
}  // namespace playtest
