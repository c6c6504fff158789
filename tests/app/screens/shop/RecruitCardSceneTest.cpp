/*
 * Plays card draws on the recruit screen of a logged-in player and checks how the drawn cards are
 * revealed, how answers queue and when the music rests. The draw's own answer is ignored, so a
 * test calls ask(), pushes the answer it wants through answerWith() and steps through the reveals
 * with tapReveal(). The order counts, since an answer with no draw waiting for it reveals nothing.
 */
#include "engine/host/SilentAudio.h"
#include "support/play/PlayTest.h"

namespace game {
namespace {

using namespace engine;

class RecruitScene : public PlayTest {
protected:
    RecruitScene() { play("login veteran\ntap Button_Recruit\nsent TUJIAN_REQ\nsee DiaOneBtn"); }

    // The cast to a reference throws if the audio is of another class, so a test fails rather than
    // reading a wrong state.
    bool isMusicPaused() { return dynamic_cast<const SilentAudio&>(audio()).isMusicPaused(); }
    /// A draw of one card for diamonds, whose answer the test gives.
    void ask() { play("server ignore AWARD_REQ\ntap DiaOneBtn\ntap Confirm\nsent AWARD_REQ MsgType: 4"); }
    /// The veteran has had cards 1 and 2, and never card 326.
    void answerWith(const std::string& entries) { play("push AWARD_RES Succ: 0 MsgType: 4 " + entries + "\nwait 0.5"); }
    void tapReveal() { play("tap 320 600\nwait 0.5"); }
};

TEST_F(RecruitScene, OnlyTheFirstCopyOfANewCardMakesItsEntrance) {
    ask();
    answerWith("One { ID: 326 } One { ID: 326 }");
    tapReveal();
    play("tap SkipBtn\nsee NewCardLayer/new");
    tapReveal();
    play("see NewCardLayer\nabsent NewCardLayer/new\nabsent SkipBtn");
    tapReveal();
    play("absent NewCardLayer");
}

// Two draws wait, so both answers count: card 2 queues behind card 1, and the first tap moves on
// to it with the music still paused.
TEST_F(RecruitScene, OverlappingAnswersQueueAndTheMusicRestsUntilTheLast) {
    ask();
    ask();
    answerWith("One { ID: 1 }");
    answerWith("One { ID: 2 }");
    play("count NewCardLayer 1\npicture namePic 1.png");
    tapReveal();
    play("picture namePic 2.png");
    EXPECT_TRUE(isMusicPaused());
    tapReveal();
    EXPECT_FALSE(isMusicPaused());
}

TEST_F(RecruitScene, AnAnswerThatComesTwiceOrUnaskedIsRevealedOnce) {
    ask();
    answerWith("One { ID: 1 }");
    answerWith("One { ID: 1 }");
    play("count NewCardLayer 1");
    tapReveal();
    play("absent NewCardLayer");
    answerWith("One { ID: 2 }");
    play("absent NewCardLayer");
}

// The arm shares the ID 1 with a card, so only IsArm tells them apart.
TEST_F(RecruitScene, ArmsAndUnknownCardsAreNotRevealed) {
    ask();
    answerWith("One { IsArm: 1 ID: 1 } One { ID: 999 }");
    play("absent NewCardLayer");
    EXPECT_FALSE(isMusicPaused());
}

TEST_F(RecruitScene, MutedMusicStaysOffAfterAReveal) {
    play("tap Mask\ntap CheckBox_MusicOff\ntap 20 300\ngone GameSettingLayer");
    ask();
    answerWith("One { ID: 1 }");
    tapReveal();
    play("absent NewCardLayer");
    EXPECT_TRUE(isMusicPaused());
}

}  // namespace
}  // namespace game
