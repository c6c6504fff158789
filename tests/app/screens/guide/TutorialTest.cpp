/*
 * Plays the whole tutorial against the development server, as a player who follows each prompt.
 * The move method makes one step, playUntil repeats it until an episode is reached, and
 * statesOnTheWay records the server's account after each move. The quitting tests put those
 * accounts back one by one, log in again and play to the end; the other tests leave the path at a
 * chosen episode and check where the player is led.
 */
#include "app/shell/Globals.h"
#include "app/shell/guide/GuideManager.h"
#include "devserver/Player.h"
#include "playtest/Failure.h"
#include "playtest/Moves.h"
#include "playtest/Widgets.h"
#include "support/play/PlayTest.h"

namespace {

using game::guideManager;
using playtest::Target;
using SavedAccount = devserver::state::Account;

constexpr int kFinished = 24;

/// A player who does whatever the tutorial asks, and fights on when it asks nothing.
class Tutorial : public PlayTest {
protected:
    static int episode() { return static_cast<int>(guideManager().episode); }

    /// Logs in as a new player and goes as far as the hub.
    void begin() { play("login new\ntap SelectedButton\nsee MainScene"); }

    /// Calls `afterEachMove` whenever the player could quit.
    void playUntil(
        int until, const std::function<void()>& afterEachMove = [] {}) {
        constexpr int kMostMovesInAnEpisode = 400;
        for (int moves = 0; episode() < until; ++moves) {
            const int before = episode();
            // The count starts over whenever the episode rises, so the limit holds for one episode
            // and not for the whole run. A fall back to an earlier episode does not reset it,
            // which keeps a loop between two episodes from running forever.
            if (moves > kMostMovesInAnEpisode) {
                throw playtest::Failure("stuck in episode {}\n{}", before, playtest::describeTree(harness.scene()));
            }
            move();
            afterEachMove();
            if (episode() > before) moves = 0;
        }
    }

    void logInAgain() { play("restart\nlogin"); }

    SavedAccount account() {
        SavedAccount copy;
        harness.changeAccount([&](devserver::Player& player) { copy = player.account(); });
        return copy;
    }

    /// Plays through once and gives every state in which a quit would leave the server.
    std::vector<SavedAccount> statesOnTheWay() {
        std::vector<SavedAccount> states;
        playUntil(kFinished, [&] {
            SavedAccount now = account();
            // Compares with the last state alone: moves that change nothing on the server add no
            // entry, but a state that comes back later is kept again.
            if (states.empty() || now.SerializeAsString() != states.back().SerializeAsString()) states.push_back(now);
        });
        return states;
    }

    void logInTo(const SavedAccount& state) {
        // The account is replaced on the server, and the login that follows makes the client take
        // it over.
        harness.changeAccount([&](devserver::Player& player) { player.account() = state; });
        logInAgain();
    }

    bool shows(std::string_view target) { return harness.find(Target(target)) != nullptr; }

    void move() {
        harness.wait(0.5);
        harness.waitOutTransition();
        // The tutorial's prompts come before any press in a fight, since an overlay takes the
        // touches meant for what lies under it.
        if (shows("GuideOverlay")) return play("tap lit");
        if (shows("SwipeFinger")) return play("drag 500 500 -300 0");
        if (tapAny(harness, {"TitleConfirm", "StoryMask"}) || pressOn(harness)) return;
        // Doing nothing is a move too: the next one waits another half second and looks again, and
        // playUntil counts it towards its limit.
        if (guideManager().isActive() || !shows("MainScene")) return;
        // A story may be about to begin, or a map to load.
        harness.wait(3);
        // Looks for the story once more, because it may have begun during the wait. Otherwise the
        // player heads for the next fight on his own.
        if (!shows("StoryMask")) tapAny(harness, {"team_1", "fightBtn", "Button_Chapter", "Button_Fight"});
    }
};

/// The states are shared out among several tests, so that they run side by side.
constexpr int kShares = 6;

class QuittingTheTutorial : public Tutorial, public testing::WithParamInterface<int> {
protected:
    void finishFromMyShareOfStates() {
        const std::vector<SavedAccount> states = statesOnTheWay();
        // Also guards against an empty or short list, with which the loop below would pass without
        // testing much.
        ASSERT_GT(states.size(), kFinished);
        RecordProperty("states", static_cast<int>(states.size()));
        // Share 2 takes states 2, 8, 14 and so on. Each share plays through and builds the list
        // anew, so the six cover every state only if their runs yield the same list.
        for (size_t i = GetParam(); i < states.size(); i += kShares) {
            SCOPED_TRACE(fmt::format("state {}, {}", i, states[i].extend()));
            logInTo(states[i]);
            playUntil(kFinished);
        }
    }
};

TEST_P(QuittingTheTutorial, AtAnyStepLeavesAWayToTheEnd) {
    begin();
    finishFromMyShareOfStates();
}

TEST_P(QuittingTheTutorial, AlsoWithTwentyBetterCardsAndALeaderWhoCameLater) {
    // Gives cards 201 to 210 twice over, before the first login.
    for (int i = 0; i < 20; ++i) play(fmt::format("server give card {} 9", 201 + i % 10));
    begin();
    // Without this the better cards might not have displaced the first card as leader, and the
    // test would repeat the plain one.
    ASSERT_NE(account().teams().teams(0).teamcards(0).wid(), 1);
    finishFromMyShareOfStates();
}

INSTANTIATE_TEST_SUITE_P(Share, QuittingTheTutorial, testing::Range(0, kShares));

TEST_F(Tutorial, StrayTouchesNeverLockThePlayerIn) {
    constexpr int kFirstFreeEpisode = 20;
    begin();
    playUntil(kFirstFreeEpisode, [this] {
        if (!harness.random().chance(0.3)) return;
        // Stray touches may open a dialog that asks for confirmation; Cancel closes it, so that
        // the next move finds the tutorial again.
        play("monkey 6");
        tapAny(harness, {"Cancel"});
    });
}

TEST_F(Tutorial, ALoginResumesAtTheRepairedEpisode) {
    // Pairs of the episode quit in and the one resumed. After 8 falls back to 6, playUntil(11)
    // plays 6 and 7 a second time, so the repaired episodes are shown to be playable as well.
    const std::pair<int, int> quitAndResumed[] = {{2, 1}, {4, 4}, {8, 6}, {11, 10}, {16, 16}};
    begin();
    for (const auto& [quitIn, resumed] : quitAndResumed) {
        playUntil(quitIn);
        logInAgain();
        play("see StoryMask");
        EXPECT_EQ(episode(), resumed);
    }
}

TEST_F(Tutorial, ARetreatWithWoundsLeadsThroughHealingAndBackToTheSection) {
    begin();
    playUntil(8);
    while (!shows("StoryMask")) move();
    play("read\ntap lit\nserver ignore TOLLGATE_REQ\ntap lit\nserver resume\nserver card 1 Hp: 5");
    play(
        "tap retreatBtn\ntap Confirm\ntap lit\nsee CureLayer\ntap lit\ntap lit\nsent CARD_CURE_REQ\ntap lit\nsee "
        "StoryMask");
    // The retreat in episode 8 sets the player back to 6, and playing on to 9 proves that the way
    // through the section is open again.
    EXPECT_EQ(episode(), 6);
    playUntil(9);
}

TEST_F(Tutorial, APlayerWhoRanAheadIsShownTheFirstChapterAgain) {
    // The state must be set before the login that reads it. The inner quotes are escaped for the
    // play script, not for C++, as the raw string shows.
    play(R"(server state Account extend: "{\"StoryEpisode\":22,\"guideVersion\":1003}")");
    play("login veteran\nread\ntap lit\ntap lit\ntap lit\nsent TOLLGATE_REQ EnterSection { SectionID: 14 }\nread");
    EXPECT_EQ(episode(), kFinished);
}

TEST_F(Tutorial, LeavingByTheToolbarBeforeAStepShowsLeadsHome) {
    begin();
    playUntil(4);
    // With the award's request ignored, the next step cannot show before the toolbar is tapped.
    play(
        "read\ntap lit\ntap lit\nserver ignore AWARD_REQ\ntap lit\nserver resume\ntap CheckBox_Shop\nsee "
        "MainLayer\nsee StoryMask");
    playUntil(5);
}

TEST_F(Tutorial, ARefusedSectionLeadsHomeAndTheEpisodeStartsOver) {
    begin();
    playUntil(6);
    play("read\ntap lit\ntap lit\nserver ignore TOLLGATE_REQ\ntap lit\nserver resume");
    // The server stayed silent so that this refusal is the one answer the client gets.
    play("push TOLLGATE_RES MsgType: 1 Enter { Succ: -1 }\nsee MainLayer\nsee StoryMask");
    EXPECT_EQ(episode(), 6);
    playUntil(8);
}

}  // namespace
