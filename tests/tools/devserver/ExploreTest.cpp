/*
 * Checks through a running zone that exploring is counted for the task board and that an event
 * stays open when its fight cannot start. A test writes the explore state straight into the
 * player, sends requests as a client would, then reads the last answer and the player's counters.
 */
#include "devserver/state/explore.pb.h"
#include "tools/devserver/ServerTest.h"

namespace devserver {
namespace {

class ExploreTest : public ServerTest {
protected:
    ExploreTest() { login(); }

    void prepare(const std::string& fields) {
        withPlayer([&](Player& player) { parseFields(fields, player.state<state::Explore>()); });
    }

    int64_t count(Deed deed) {
        int64_t times = 0;
        withPlayer([&](Player& player) { times = player.count(deed); });
        return times;
    }
};

TEST_F(ExploreTest, TheTaskBoardLearnsOfStepsTheGreatestDepthAndTeamsSent) {
    prepare("info { TsNum: 65 }");
    // This step takes 65 to 70. MsgType 7 then starts the count over, so the next step answers 5
    // while the stored depth has to stay at 70.
    send<cs::SeekReq>("MsgType: 2 ActionID: 1");
    send<cs::SeekReq>("MsgType: 7");
    EXPECT_EQ(send<cs::SeekReq>("MsgType: 2 ActionID: 1").last<cs::SeekRes>().info().tsnum(), 5);
    EXPECT_EQ(account().explore_depth(), 70);
    EXPECT_EQ(count(Deed::Explore), 2);

    send<cs::RiskReq>("MsgType: 3 Do { Type: 1 SubType: 60 Idx: 0 }");
    EXPECT_EQ(count(Deed::Venture), 1);
}

TEST_F(ExploreTest, AFightThatCannotBeginLeavesTheLibraryUnlocked) {
    // Without cards in team 0 neither event can open its fight, so its entry must still read
    // NOTSTART afterwards.
    withPlayer([](Player& player) { player.team(0).clear_teamcards(); });
    for (const char* event : {"EventID: 60 SectionID: 6011", "EventID: 50"}) {
        prepare(std::string("info { SeekOne { ") + event + " } }");
        const cs::SeekRes last = send<cs::SeekReq>("MsgType: 3 EventIdx: 0").last<cs::SeekRes>();
        EXPECT_EQ(last.succ(), 0) << "the client ignores a failure";
        ASSERT_EQ(last.info().seekone_size(), 1) << event;
        EXPECT_EQ(last.info().seekone(0).stat(), cs::SeekOne::NOTSTART) << event;
    }
}

}  // namespace
}  // namespace devserver
