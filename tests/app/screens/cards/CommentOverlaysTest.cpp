#include "CardScreenTest.h"

#include <algorithm>

#include "app/screens/cards/BarrageLayer.h"
#include "app/screens/cards/CommentLayer.h"

namespace game {

using namespace engine;

namespace {

class CommentOverlays : public CardScreenTest {
protected:
    static constexpr CommentSubject kSubject{CommentKind::Card, kLeaderId};

    static void ask(CommentSubject subject) { mainPlayer().getCommentManager().getAllCommentReq(subject); }
};

TEST_F(CommentOverlays, BulletsCrossTheScreenOnce) {
    auto& bullets = show<BarrageLayer>(kSubject);
    play("wait 0.5");
    ASSERT_EQ(bullets.children().size(), 3u);
    for (const Node* bullet : bullets.children()) EXPECT_EQ(bullet->worldBox().origin.x, 640);

    play("see Barrage\nwait 25");
    ask(kSubject);
    play("wait 0.5");
    EXPECT_TRUE(bullets.children().empty());
}

TEST_F(CommentOverlays, BulletsThatWereOffFlyWithTheFirstListingOfTheirOwnSubject) {
    CommentManager::closeBarrage();
    auto& bullets = show<BarrageLayer>(kSubject);
    play("wait 0.5");
    CommentManager::openBarrage();
    ask({CommentKind::Card, 493});
    play("wait 0.5");
    EXPECT_TRUE(bullets.children().empty());

    ask(kSubject);
    play("wait 0.5");
    EXPECT_EQ(bullets.children().size(), 3u);
}

TEST_F(CommentOverlays, TheBoardIgnoresRepliesAboutOtherSubjects) {
    show<CommentLayer>(CommentSubject{CommentKind::Section, 11}).showCommentLayer();
    play("picture TitleNode levelComment.png\ncount Message 2");
    ask({CommentKind::Card, 11});
    play("wait 0.5\ncount Message 2");
}

TEST_F(CommentOverlays, EachLikeCountsOnItsOwnCommentAndOneThatIsGoneOnNone) {
    show<CommentLayer>(kSubject).showCommentLayer();
    play("count Message 3");
    for (const auto& [mid, likes] : {std::pair{1, 11}, {3, 33}, {99, 5}}) {
        mainPlayer().getCommentManager().dispatchEvent(CommentManager::EVENT::THUMB_UP,
                                                       CommentReply{kSubject, mid, CommentReply::kSuccess, {}, likes});
    }
    play(R"(
        see ListView/@1/NiceNum "11"
        see ListView/@2/NiceNum "0"
        see ListView/@3/NiceNum "33")");
}

/// A card's comments, opened from its detail on a screen of that height.
class CardCommentsHeight : public HeightPlayTest {};

// The board's title ribbon stands under the card's name and stars in the heading of the detail behind it, not over
// them, and the board reaches down as near the screen's foot as it did when it stood in the middle.
TEST_P(CardCommentsHeight, TheTitleRibbonStandsUnderTheCardsNameAndStars) {
    play(
        "login veteran\nopen TeamLayer\nwait 1\nhold Image_Slot1/RoleIcon\nsee CardDetailLayer\nwait 0.5\n"
        "tap commentBtn\nsee AddCommentBtn\nwait 0.5");
    const float ribbon = widget("TitleNode").worldBox().top();
    EXPECT_LE(ribbon, widget("Heading/name").worldBox().bottom());
    EXPECT_LE(ribbon, widget("Heading/Star1").worldBox().bottom());
    EXPECT_LE(widget("CommentBg").worldBox().bottom(), std::max(75.f, (GetParam() - 980) / 2) + 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Heights, CardCommentsHeight, testing::Values(960.f, 1136.f, 1386.f));

}  // namespace
}  // namespace game
