/*
 * Plays the login from the world list through authentication and the zone login to the requests
 * that load the player's data, and checks what is sent, stored and shown. startFlow creates the
 * flow and asks for the directory, pressLogin sets off the rest, and the peer answers from a
 * script that single tests change beforehand. Each later request depends on the answer before it,
 * so one bad or absent answer stops the chain.
 */
#include <fstream>
#include <sstream>

#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "config/Message.h"
#include "support/net/SessionTest.h"
#include "wire/MsgType.h"

namespace game {

using namespace engine;

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

using LoginFlowTest = SessionTest;

TEST_F(LoginFlowTest, RunsTheChainInOrderAndEntersTheWorld) {
    startFlow();
    // The watches need the flow that startFlow creates, and must be in place before the tap that
    // sets off the events.
    const auto& texts = watch(*flow, LoginFlow::kProgress);
    const auto& entries = watch(*flow, LoginFlow::kWorldEntered);
    pressLogin();

    EXPECT_THAT(sent(), ElementsAre("DIR_REQ LastVer: 0", "AUTH_REQ Enc: \"\" Type: 1 Uin: 0",
                                    "LOGIN_REQ AccName: \"test\" Uin: 77 Enc: \"secret\"",
                                    "REG_TASK_REQ MsgType: 1 ShopId: 0 TaskId: 0", "TUJIAN_REQ xxoo: 0",
                                    "SIGNIN_REQ Day: 0 MsgType: 1", "LEVELUP_REWARD_REQ MsgType: 1 Reward_id: 0",
                                    "MONTH_CARD_REQ MsgType: 1", "ACTIVITY_REQ ActivityId: 0 MsgType: 1 RewardId: 0",
                                    "TASK_REQ MsgType: 1 TaskID: 0", "SHOP_REQ ID: 0 Type: 1",
                                    "ROLE_DETAIL_INFO_REQ Invaild: 0", StartsWith("JJC_REQ MsgType: 1 Chg {")));
    EXPECT_THAT(texts, ElementsAre(MESSAGE_TIPS::LOAD_DATA_DESC1, MESSAGE_TIPS::LOAD_DATA_DESC2));
    EXPECT_THAT(entries, SizeIs(1));
    EXPECT_EQ(peer.openLinks(), 1u);
    EXPECT_EQ(session.CONFIG_CUSTOMER_DATA.regionId, 9);

    // A book answer that comes after the chain has ended must not set off the requests that follow
    // it during a login.
    push(MSG_TYPE::TUJIAN_RES, "");
    EXPECT_THAT(sent(), IsEmpty()) << "the chain ran again";
}

TEST_F(LoginFlowTest, RemembersTheAccountAndTheWorldButNotTheKey) {
    peer.answer(MSG_TYPE::DIR_REQ, worldEntry(1, "") + worldEntry(2, "Name: 'Second'"));
    startFlow();
    flow->selectWorld(2);
    flow->login();
    // The choice moves to world 1 only after the login to world 2 has begun, so the stored name
    // must still be that of the world logged in to.
    flow->selectWorld(1);
    advance(1.5);
    EXPECT_EQ(settings().getString("worldName"), "Second");
    EXPECT_TRUE(settings().getBool("gameNotice"));
    std::ostringstream stored;
    stored << std::ifstream(folder.path() / "settings.json").rdbuf();
    EXPECT_THAT(stored.str(), testing::AllOf(HasSubstr("Second"), Not(HasSubstr("secret"))));
    EXPECT_THAT(log.lines(), Not(Contains(HasSubstr("secret"))));

    // With the data in memory cleared, the Uin 77 in the next AUTH_REQ can only come from the
    // settings.
    session.CONFIG_CUSTOMER_DATA = {};
    startFlow();
    EXPECT_EQ(flow->selectWorldInfo()->WorldID, 2);
    pressLogin();
    EXPECT_THAT(sent(), Contains("AUTH_REQ Enc: \"\" Type: 1 Uin: 77"));
}

TEST_F(LoginFlowTest, ChoosesTheSavedWorldElseANewOneElseTheFirst) {
    // World 4 gets no row in the list and is not picked for being new, yet it is chosen when it is
    // the saved one. A saved world 8 that is not listed gives way to the new world 2. World 0 gets
    // a row but is not chosen in spite of its flag, and a list with only an ordinary world 3
    // chooses nothing.
    const std::string hiddenNew = worldEntry(4, "StatFlag: 5 NewFlag: 1");
    const struct {
        int saved;
        std::string worlds;
        int chosen;
        size_t rows;
    } cases[] = {
        {4, worldEntry(2, "NewFlag: 1") + hiddenNew, 4, 1},
        {8, worldEntry(1, "") + worldEntry(2, "NewFlag: 1") + hiddenNew, 2, 2},
        {0, worldEntry(0, "NewFlag: 1") + worldEntry(1, "") + hiddenNew, 1, 2},
        {0, worldEntry(3, ""), -1, 1},
    };
    for (const auto& [saved, worlds, chosen, rows] : cases) {
        settings().setInteger("worldId", saved);
        peer.answer(MSG_TYPE::DIR_REQ, worlds);
        startFlow();
        EXPECT_EQ(flow->selectWorldInfo() ? flow->selectWorldInfo()->WorldID : -1, chosen) << worlds;
        EXPECT_THAT(flow->worlds().rows(), SizeIs(rows));
    }
}

TEST_F(LoginFlowTest, KeepsAskingASilentDirectoryOnAFewConnections) {
    peer.ignore(MSG_TYPE::DIR_REQ);
    startFlow();
    const auto& lists = watch(*flow, LoginFlow::kWorldsListed);
    advance(30);
    // One request at the start and one every three seconds make 1 + 30 / 3 = 11. They share at
    // most three connections, so an asking does not always open a new one.
    EXPECT_THAT(sent(), SizeIs(11));
    EXPECT_LE(peer.openLinks(), 3u);

    // Both answers arrive in one write. The first ends the asking and closes the links, so the
    // second must not list the worlds again.
    peer.write(frameOf(MSG_TYPE::DIR_RES, worldEntry(1, "")) + frameOf(MSG_TYPE::DIR_RES, ""));
    advance(10);
    EXPECT_THAT(lists, SizeIs(1));
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(peer.openLinks(), 0u);
}

TEST_F(LoginFlowTest, AsksADirectoryThatIsNotThereOnceEveryThreeSeconds) {
    peer.stopListening();
    startFlow();
    advance(30);
    // No request can reach a peer that is not listening, so the attempts are counted by their
    // console lines.
    EXPECT_EQ(
        std::ranges::count_if(log.lines(), [](const std::string& line) { return line.starts_with("Connecting to"); }),
        11);
    peer.startListening();
    advance(3);
    EXPECT_TRUE(flow->selectWorldInfo());
}

TEST_F(LoginFlowTest, RefusesAForbiddenWorldAndQuickTaps) {
    peer.answer(MSG_TYPE::DIR_REQ, worldEntry(1, "StatFlag: 6") + worldEntry(2, "StatFlag: 4"));
    // Without an answer the login stays pending, so the second tap has to be dropped. Two seconds
    // later a tap counts again, and its attempt must not leave a second link open.
    peer.ignore(MSG_TYPE::AUTH_REQ);
    startFlow();
    sent();
    const auto& refusals = watch(*flow, LoginFlow::kRefused);
    pressLogin();
    EXPECT_THAT(refusals, ElementsAre(MESSAGE_TIPS::GAME_MAINTENACE));
    EXPECT_THAT(sent(), IsEmpty());

    flow->selectWorld(2);
    pressLogin();
    pressLogin();
    EXPECT_THAT(sent(), SizeIs(1));
    advance(2);
    pressLogin();
    EXPECT_THAT(sent(), SizeIs(1));
    EXPECT_EQ(peer.openLinks(), 1u);
}

TEST_F(LoginFlowTest, AndroidLogsInWithThePublishersAccount) {
    runtime.platform = PlatformKind::Android;
    std::optional<std::string> user;
    // The publisher's login first reports the id "-1", which does not count as an account, so
    // neither tap may send anything until a real id is there.
    partner = {
        .isLogin = [&] { return user.has_value(); }, .login = [&] { user = "-1"; }, .getUserId = [&] { return user; }};
    startFlow();
    sent();
    pressLogin();
    pressLogin();
    EXPECT_THAT(sent(), IsEmpty());

    user = "u5";
    advance(3);
    pressLogin();
    EXPECT_THAT(sent(), Contains("AUTH_REQ Enc: \"\" Type: 4 Uin: 0 partner_id: \"u5\" partner_channel: 501"));
}

TEST_F(LoginFlowTest, ANewPlayersChainWaitsForTheCamp) {
    peer.answer(MSG_TYPE::LOGIN_REQ, "Succ: 1 PlayerData { BaseInfo { Lvl: 1 } }");
    startFlow();
    const auto& campQuestions = watch(*flow, LoginFlow::kCampSelect);
    const auto& entries = watch(*flow, LoginFlow::kWorldEntered);
    pressLogin();
    EXPECT_THAT(campQuestions, SizeIs(1));
    EXPECT_THAT(sent().back(), StartsWith("REG_TASK_REQ"));

    // The chain paused after REG_TASK_REQ. This call sends the book request that comes next in the
    // order and so lets the rest run.
    player().getCardManager().onBookInfoReq();
    advance(1);
    EXPECT_THAT(entries, SizeIs(1));
}

// One step of the chain with an answer that makes it fail. The name becomes part of the test's
// name, so it has to be unique and made of letters and digits.
struct FailedStep {
    const char* name;
    MsgId request;
    const char* answer;
};

class FailedLoginTest : public SessionTest, public testing::WithParamInterface<FailedStep> {};

TEST_P(FailedLoginTest, StopsWithAToastAndANewTapStartsAfresh) {
    peer.answer(GetParam().request, GetParam().answer);
    startFlow();
    const auto& refusals = watch(*flow, LoginFlow::kRefused);
    const auto& entries = watch(*flow, LoginFlow::kWorldEntered);
    pressLogin();
    advance(5);
    EXPECT_THAT(refusals, SizeIs(1));
    EXPECT_THAT(entries, IsEmpty());
    // A heartbeat here would show that the failed login still counts as a live session.
    EXPECT_THAT(peer.takeRequests(), Not(Contains(StartsWith("HEART_REQ"))));

    scriptLogin();
    pressLogin();
    EXPECT_THAT(entries, SizeIs(1));
    EXPECT_EQ(peer.openLinks(), 1u);
}

TEST_F(LoginFlowTest, AnAuthenticationRefusalIsToldOnTheConsoleAndItsLinkClosed) {
    // A uin of 0 is a refusal just as -1 is.
    for (const char* uin : {"0", "-1"}) {
        peer.answer(MSG_TYPE::AUTH_REQ, std::string("Uin: ") + uin);
        startFlow();
        pressLogin();
        advance(1);
        EXPECT_EQ(peer.openLinks(), 0u);
        EXPECT_THAT(log.lines(), Contains(fmt::format("The authentication server refused the login: uin {}", uin)));
        advance(3);
    }
}

// The Succ that means failure differs by message: 0 fails the zone login, while 1 fails the
// sign-in, level gift and gift centre answers. The last step fails on an empty role detail, which
// brings no cards.
INSTANTIATE_TEST_SUITE_P(Steps, FailedLoginTest,
                         testing::Values(FailedStep{"Auth", MSG_TYPE::AUTH_REQ, "Uin: -1"},
                                         FailedStep{"Zone", MSG_TYPE::LOGIN_REQ, "Succ: 0"},
                                         FailedStep{"SignIn", MSG_TYPE::SIGNIN_REQ, "Succ: 1 MsgType: 1"},
                                         FailedStep{"LevelGifts", MSG_TYPE::LEVELUP_REWARD_REQ, "Succ: 1 MsgType: 1"},
                                         FailedStep{"MonthCard", MSG_TYPE::MONTH_CARD_REQ, "Succ: -1"},
                                         FailedStep{"GiftCentre", MSG_TYPE::ACTIVITY_REQ, "Succ: 1 MsgType: 1"},
                                         FailedStep{"NoCards", MSG_TYPE::ROLE_DETAIL_INFO_REQ, ""}),
                         [](const auto& step) { return step.param.name; });

}  // namespace
}  // namespace game
