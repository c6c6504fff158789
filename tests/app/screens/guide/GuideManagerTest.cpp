/*
 * Drives the guide manager and the story layer on a veteran's hub. Batches are started through
 * guideByStep with entries that record the episode their action sees; stories are started through
 * tell, which sets the episode first, because startStory reads it from the shared manager. The
 * play scripts then touch the screen or answer for the server, and the tests judge by the episode
 * reached and the layers left standing.
 */
#include "app/shell/guide/GuideManager.h"

#include "app/data/login/MainPlayer.h"
#include "app/screens/guide/StoryGuides.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/LayerManager.h"
#include "app/shell/MyApp.h"
#include "engine/scene/Label.h"
#include "support/play/PlayTest.h"

namespace game {

using namespace engine;

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Guide : public PlayTest {
protected:
    explicit Guide(playtest::Options options = {}) : PlayTest(std::move(options)) { play("login veteran\nwait 1"); }

    /// Notes the episode that its action sees.
    GuideEntry entry(std::string_view target) {
        // The episode is read when the action runs, not when the entry is made, so the recorded
        // numbers show how far the manager had moved on by the time of each tap.
        return {&widget(target), [this] { episodesSeen.push_back(static_cast<int>(guideManager().episode)); }};
    }

    void tell(int episode, int firstStep = 1) {
        guideManager().episode = Episode{episode};
        startStory(runningScene(), 500, firstStep);
    }

    std::vector<int> episodesSeen;
};

TEST_F(Guide, ABatchTakesOnlyTapsThatBeginAndEndOnTheLitWidget) {
    guideManager().guideByStep(23, {entry("Button_Fight"), entry("Button_Book")});
    // The overlay comes with a delay, hence absent and then see. A tap beside the lit widget and a
    // drag that starts on it but ends 300 points to the left must neither advance the batch nor
    // reach the hub.
    play(
        "absent GuideOverlay\nsee GuideOverlay\ntap Button_Spirit\ndrag Button_Fight -300 0\nwait 1\nabsent "
        "ExecutionLayer");
    EXPECT_THAT(episodesSeen, IsEmpty());

    // After the first tap the light is on Button_Book, so the second tap on Button_Fight is
    // swallowed. Panel_Attack stays away because a lit button's own action does not run, just the
    // entry's.
    play("tap Button_Fight\ntap Button_Fight\ntap Button_Book\nwait 1\nabsent GuideOverlay\nabsent Panel_Attack");
    EXPECT_THAT(episodesSeen, ElementsAre(24, 25));
    play("tap Button_Spirit\nsee ExecutionLayer");
}

TEST_F(Guide, ACallDuringABatchShowsItsStepAgainOnce) {
    guideManager().guideByStep(33, {entry("Button_Fight")});
    guideManager().guideByStep(1, {entry("Button_Book")});
    play("wait 2");
    guideManager().guideByStep(1, {entry("Button_Book")});
    play("wait 2\ncount GuideOverlay 1\ntap Button_Fight\nwait 2\nabsent GuideOverlay");
    // A first tap after a fresh login sees 24 in the other batch tests. Here it sees 25: the two
    // calls made during the batch moved the episode on by one together, not by one apiece.
    EXPECT_THAT(episodesSeen, ElementsAre(25));
}

TEST_F(Guide, ABatchEndsUnstoredWithItsScene) {
    guideManager().guideByStep(33, {entry("Button_Fight")});
    play("tap Button_Book\nsee CardBookScene\nwait 2\nabsent GuideOverlay");
    guideManager().guideByStep(1, {entry("Button_Close")});
    play("tap lit");
    // Again the 24 of a first tap: the batch dropped with its scene left no progress behind.
    EXPECT_THAT(episodesSeen, ElementsAre(24));
}

TEST_F(Guide, AWidgetLostBeforeTheTapEndsTheBatchWithoutItsAction) {
    guideManager().guideByStep(33, {entry("Button_Fight")});
    play("see GuideOverlay");
    widget("Button_Fight").removeFromParent();
    play("tap lit\nwait 1\nabsent GuideOverlay");
    EXPECT_THAT(episodesSeen, IsEmpty());
}

TEST_F(Guide, AStencilMayFollowTheScreensHeight) {
    guideManager().guideByStep(29, {entry("Button_Fight")});
    EXPECT_NEAR(widget("GuideOverlay").children().at(1)->scaleX(), 0.845, 0.001);
}

TEST_F(Guide, TheTeamTabIsTheToolbarsEvenOnTheTeamScreen) {
    play("tap CheckBox_Team\nsee TeamLayer\nwait 1");
    // Compares addresses, since a widget of the same name elsewhere on the team screen would pass
    // a comparison by name.
    EXPECT_EQ(toolBarEntry(HubState::TEAM).widget.get(), &widget("ToolBar/CheckBox_Team"));
}

TEST_F(Guide, AGuideForAnotherScreenLeadsHomeAndOneForHomeWaitsForIt) {
    for (const int guide : {1, 4, 5, 9, 18}) {
        play("tap ToolBar/CheckBox_Team\nsee TeamLayer\nwait 1");
        storyGuideByIdx(guide);
        play("see MainLayer\nwait 1\nabsent GuideOverlay");
    }
    play("tap ToolBar/CheckBox_Team\nsee TeamLayer\nwait 1");
    // The way home is already under way when the guide is asked for, so the guide has to wait for
    // the hub instead of starting on the screen being left.
    app().enterMainLayer();
    storyGuideByIdx(1);
    play("tap lit\nsee RecruitCardScene");
}

TEST_F(Guide, ALineIgnoresTapsWithinItsSecond) {
    tell(4);
    play("wait 1\ntap StoryMask");
    // A copy of the text, so that the comparison after the early tap is not made with the label's
    // changed content.
    const std::string second = widget<Label>("Dialog").text();
    play("tap StoryMask");
    EXPECT_EQ(widget<Label>("Dialog").text(), second);
    play("wait 1\ntap StoryMask\nabsent Dialog\nsee GuideOverlay");
}

TEST_F(Guide, EpisodeZeroStartsAtTheFirstLineAndAKnownTitleIsNotAskedAgain) {
    tell(0, 4);
    EXPECT_EQ(guideManager().episode, Episode::FirstFight);
    widget("Narration");
    // Clears the first story away, so that the next check can be met by the second one alone.
    widget("StoryLayer").removeFromParent();

    tell(3);
    play("see \"主公……\"");
}

TEST_F(Guide, ARefusedTitleMayBeConfirmedAgain) {
    // The title is changed on the server, so the client learns of it only by logging in again.
    play("server state Account title: 0\nrestart\nlogin");
    ASSERT_EQ(mainPlayer().record().title, 0);
    tell(3, 6);
    play("server fail NAME_CHG_REQ\ntap Title_6\npicture Title_6 click_6.png\npicture Title_1 normal_1.png");
    // The first confirmation is refused and must leave the panel usable; the second one closes it.
    play("tap TitleConfirm\nwait 1\ntap TitleConfirm\ngone TitlePanel");
    EXPECT_THAT(widget<Label>("Dialog").text(), testing::StartsWith(mainPlayer().getPlayerName()));
}

TEST_F(Guide, TheFirstFightHoldsTheStoryUntilTheServerAnswers) {
    play("server ignore TOLLGATE_REQ");
    tell(1, 6);
    // An answer of another type must not release the story. The entry's answer does, even with
    // Succ: -1.
    play("wait 2\ntap 320 480\npush TOLLGATE_RES MsgType: 7\nwait 2\nabsent LevelSelView");
    EXPECT_EQ(guideManager().episode, Episode::FirstFight);
    play("push TOLLGATE_RES MsgType: 1 Enter { Succ: -1 }\nsee LevelSelView\nsee GuideOverlay");
}

TEST_F(Guide, AStoryThatRunsOutFreesTheHub) {
    guideManager().episode = Episode::FourthCampaign;
    play("tap Button_Book\ntap Button_Close\nsee StoryLayer");
    widget("StoryLayer").removeFromParent();
    tell(23, 99);
    EXPECT_EQ(guideManager().episode, Episode::End);
    play("absent StoryLayer\ntap Button_Spirit\nsee ExecutionLayer");
}

TEST_F(Guide, OnlyALongSwipeToTheLeftTurnsTheBook) {
    guideManager().episode = Episode::CardBook;
    // A swipe of exactly 100 to the left is too short and one to the right does not count, however
    // long; 101 to the left is enough. Two quick ones do not finish the book, one more after a
    // pause does.
    play("tap Button_Book\nsee SwipeFinger\ndrag 300 500 -100 0\ndrag 300 500 200 0");
    play("drag 500 500 -101 0\ndrag 500 500 -101 0\nwait 1\nabsent StoryLayer\ndrag 500 500 -101 0\nsee StoryLayer");
}

/// The story on a screen of that height.
class StoryHeight : public Guide, public testing::WithParamInterface<float> {
protected:
    StoryHeight() : Guide({.size = {640, GetParam()}}) {}
};

// The question of the form of address, its two rows of choices and the confirm button lie inside the story's box
// (under the plate of the name), clear of each other, and the question's line stands over the first row.
TEST_P(StoryHeight, TheTitleChoicesAndTheirQuestionFitTheBox) {
    play("server state Account title: 0\nrestart\nlogin");
    tell(3, 6);
    play("see TitleConfirm\nwait 1");
    const Rect box = widget("DialogBox").worldBox();
    const float panelTop = box.top() - 34;
    const float questionLineBottom = widget("Dialog").worldBox().top() - 34;
    // The confirm button takes index 0, so that parts[n] is Title_n and the index in a failure
    // message is the choice's number. It is also why the gap to the question is checked for i > 0
    // alone.
    std::vector<Rect> parts{widget("TitleConfirm").worldBox()};
    for (int n = 1; n <= 6; ++n) parts.push_back(widget(fmt::format("Title_{}", n)).worldBox());
    for (size_t i = 0; i < parts.size(); ++i) {
        const Rect& part = parts[i];
        EXPECT_TRUE(part.left() >= box.left() && part.right() <= box.right() && part.bottom() >= box.bottom() &&
                    part.top() <= panelTop)
            << "part " << i << " at " << part.bottom() << " to " << part.top() << " in a panel up to " << panelTop;
        // Takes each pair once, 21 pairs for seven parts. The comparisons are strict, so parts
        // that merely touch do not count as overlapping.
        for (size_t j = 0; j < i; ++j) {
            const Rect& other = parts[j];
            EXPECT_FALSE(part.left() < other.right() && other.left() < part.right() && part.bottom() < other.top() &&
                         other.bottom() < part.top())
                << "parts " << j << " and " << i << " overlap";
        }
        if (i > 0) {
            EXPECT_GE(questionLineBottom - part.top(), 8) << "choice " << i << " under the question";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, StoryHeight, testing::Values(960.f, 1136.f, 1386.f));

}  // namespace
}  // namespace game
