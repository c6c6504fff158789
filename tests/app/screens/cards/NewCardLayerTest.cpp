/*
 * Shows the layer that reveals a newly gained card or arm, and checks when its animation counts as
 * over, what a tap opens before and after that, and how its dialogue is split over five labels.
 * The cases that show it drive the scene with play scripts and ask the layer itself whether it is
 * over; the dialogue case builds the layer directly.
 */
#include "app/screens/cards/NewCardLayer.h"

#include "CardScreenTest.h"
#include "engine/base/Text.h"
#include "engine/scene/Label.h"

namespace game {

using namespace engine;

namespace {

using Reveal = CardScreenTest;

constexpr int kUncollected = 402;
// A card id, not a count. Its drop expects no "new" tag, where the leader's expects one.
constexpr int kHeldTwice = 1;

TEST_F(Reveal, ANewRecruitFadesInAndOpensHerDetailOnlyOnceItIsOver) {
    auto& reveal = show<NewCardLayer>(kUncollected, 0, kLeader, false);
    // The first tap comes after about 3.9 seconds, too early to open the detail; one second more
    // is enough.
    play("wait 1.9\nabsent namePic\nwait 2\nsee new\ntap moreBtn\nabsent CardDetailLayer");
    EXPECT_FALSE(reveal.isNewCardAniOver());
    play("wait 1\ntap moreBtn\nsee CardDetailLayer");
    EXPECT_TRUE(reveal.isNewCardAniOver());
    EXPECT_TRUE(reveal.btnRect().contains(reveal.get("moreBtn").worldPosition()));
}

TEST_F(Reveal, AKnownRecruitStandsRevealedAtOnce) {
    auto& reveal = show<NewCardLayer>(kLeaderId, 0, kLeader, false);
    play("count namePic 1\nabsent new\nwait 1");
    EXPECT_TRUE(reveal.isNewCardAniOver());
}

TEST_F(Reveal, ADropIsNewByTheCopiesHeldAndCanBeSkipped) {
    for (const auto& [cardId, tags] : {std::pair{kLeaderId, 1}, {kHeldTwice, 0}}) {
        auto& reveal = show<NewCardLayer>(cardId, 0, Wid{999}, true);
        play("wait 0.5\nabsent namePic");
        reveal.skipToAniEnded();
        EXPECT_TRUE(reveal.isNewCardAniOver());
        play(formatText("wait 0.1\ncount new %d\ntap moreBtn\nabsent CardDetailLayer", tags));
        reveal.removeFromParent();
    }
}

TEST_F(Reveal, ADropOfAnArmAloneShowsTheArmAndIsOverAtOnce) {
    auto& reveal = show<NewCardLayer>(0, 101111, Wid{0}, true);
    EXPECT_TRUE(reveal.isNewCardAniOver());
    reveal.skipToAniEnded();
    play("see armName \"青龍偃月刀\"\nabsent moreBtn");
}

TEST_F(Reveal, TheDialogueIsCutByBytesButNeverInsideACharacter) {
    const auto peaches = [](int count) {
        std::string text;
        while (count-- > 0) text += "桃";
        return text;
    };
    // A line holds 72 bytes, and a peach takes three in UTF-8. After "!" 23 peaches make 70 bytes,
    // so the 24th moves whole to the next line. One line goes to label 2, two to 4 and 5, three to
    // 1 to 3; 217 bytes leave all five empty.
    const struct {
        std::string dialog;
        std::array<std::string, 5> lines;
    } cases[] = {
        {peaches(24), {"", peaches(24), "", "", ""}},
        {peaches(24) + "!", {"", "", "", peaches(24), "!"}},
        {"!" + peaches(24), {"", "", "", "!" + peaches(23), peaches(1)}},
        {"!" + peaches(71), {"!" + peaches(23), peaches(24), peaches(24), "", ""}},
        {peaches(72) + "!", {}},
    };
    for (const auto& [dialog, lines] : cases) {
        NewCardLayer reveal(0, 0, 0, true);
        reveal.setStringWithLength(dialog);
        for (int n = 1; n <= 5; ++n) EXPECT_EQ(reveal.label(formatText("line_%d", n)).text(), lines[n - 1]) << dialog;
    }
}

}  // namespace
}  // namespace game
