/*
 * Checks the small dialogs that stand over any screen: toasts, the confirm box, the diamond offer,
 * the reward strip and the item tip. Each test starts logged in, puts a dialog on the running
 * scene from code, then lets the play script tap and wait while it looks at what shows. The
 * confirm box belongs to the scene and is shared by successive questions, so much depends on which
 * question's actions it still holds.
 */
#include "app/data/login/MainPlayer.h"
#include "app/data/login/MoneyType.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/dialogs/ConfirmBoxLayer.h"
#include "app/shell/dialogs/DiamondOffer.h"
#include "app/shell/dialogs/ItemDetailLayer.h"
#include "app/shell/dialogs/MessageBoxGetItemLayer.h"
#include "app/shell/dialogs/MessageBoxLayer.h"
#include "engine/base/Geometry.h"
#include "engine/base/Weak.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "support/play/PlayTest.h"

namespace game {

using namespace engine;

namespace {

class Dialogs : public PlayTest {
protected:
    static constexpr int kZ = 130;

    void SetUp() override { play("login veteran"); }
};

// The second toast starts 1 second after the first and is still there 1.3 seconds into its own
// time, which is 2.3 seconds after the first began; 0.2 seconds later it is gone. A timer left
// over from the first toast would end it too early.
TEST_F(Dialogs, ASecondToastRunsItsWholeTime) {
    runningScene().showMessageBox("一");
    play("wait 1");
    runningScene().showMessageBox("二");
    play("wait 0.15\nabsent ToastText\nwait 1.15");
    EXPECT_TRUE(harness.find(playtest::Target("Toast/\"二\"")));
    play("wait 0.2\nabsent ToastText");
}

TEST_F(Dialogs, AToastStandsClearOfTheDialogsOpenOverTheScreen) {
    struct Dialog {
        float bottom;  // as a share of the screen's height
        float height;
        bool visible = true;
    };
    enum class Where { Middle, Below, Above, Clear };
    // At a height of 960, a dialog with its bottom at 0.35 and a height of 300 spans 336 to 636,
    // so it covers the middle and leaves ample room below. One from 80 to 560 leaves only 80
    // below, less than the toast's height, so the toast goes above. One from about 19 to 939
    // leaves no room on either side, and the toast keeps the middle.
    struct Case {
        const char* what;
        std::vector<Dialog> dialogs;
        Where where;  // of the last dialog, or clear of them all
    };
    // The toast is 90 high; at 960 the middle is 480.
    const Case cases[] = {
        {"no dialog in the way", {{0.7f, 300}}, Where::Middle},
        {"a hidden one", {{0.3f, 300, false}}, Where::Middle},
        {"one in the middle: the toast goes below", {{0.35f, 300}}, Where::Below},
        {"one over the middle with no room below: the toast goes above", {{80.0f / 960, 480}}, Where::Above},
        {"below the one in the middle is another: the toast goes above them",
         {{0.1f, 200}, {0.35f, 300}},
         Where::Above},
        {"a third above: the toast goes where it is clear", {{0.1f, 200}, {0.35f, 300}, {0.68f, 150}}, Where::Clear},
        {"one that covers the screen: the middle", {{0.02f, 920}}, Where::Middle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Node*> dialogs;
        for (const Dialog& d : c.dialogs) {
            Node& dialog = runningScene().addAt<Node>(kZ);
            // The anchor is at the bottom, so the position set next is the dialog's lower edge.
            dialog.setSize({520, d.height}).setAnchor(anchor::kBottom).setModal(true).setVisible(d.visible);
            dialog.setPosition({screenSize().width / 2, screenSize().height * d.bottom});
            dialogs.push_back(&dialog);
        }
        runningScene().showMessageBox("兌換成功");
        play("wait 0.5\nsee ToastText");
        // The box is measured on the toast's first child, not on the Toast node itself.
        const Rect box = harness.find(playtest::Target("Toast"))->children().front()->worldBox();
        const Rect last = dialogs.back()->worldBox();
        switch (c.where) {
            case Where::Middle: EXPECT_FLOAT_EQ(box.center().y, screenSize().height / 2); break;
            case Where::Below: EXPECT_LT(box.top(), last.bottom()); break;
            case Where::Above: EXPECT_GT(box.bottom(), last.top()); break;
            case Where::Clear: break;
        }
        if (c.where != Where::Middle) {
            for (const Node* dialog : dialogs) EXPECT_TRUE(box.intersected(dialog->worldBox()).isEmpty());
            EXPECT_GE(box.bottom(), 0);
            EXPECT_LE(box.top(), screenSize().height);
        }
        // Both the dialogs and the toast must be gone before the next case, or they would shift
        // its toast; the wait outlasts the toast.
        for (Node* dialog : dialogs) dialog->removeFromParent();
        play("wait 1.5");
    }

    // A place of the caller's holds, dialog or not.
    Node& dialog = runningScene().addAt<Node>(kZ);
    dialog.setSize({520, 300}).setAnchor(anchor::kCenter).setModal(true).setPosition(screenCenter());
    // At 960 the dialog spans 330 to 630 and the given place is 520, so the toast lies over the
    // dialog and must not be moved.
    runningScene().msgBox().showText("兌換成功", screenCenter() + Vec2(0, 40));
    play("wait 0.5\nsee ToastText");
    EXPECT_EQ(harness.find(playtest::Target("Toast"))->children().front()->worldBox().center(),
              screenCenter() + Vec2(0, 40));
    dialog.removeFromParent();
    play("wait 1.5");

    // A tip is kept clear of as a dialog is.
    runningScene().addAt<ItemDetailLayer>(kZ, ItemDetailKind::MONEY, MoneyType::kDiamond, 300);
    runningScene().showMessageBox("兌換成功");
    play("wait 0.5\nsee ToastText");
    const Rect tip = harness.find(playtest::Target("ItemNameTTF"))->parent()->worldBox();
    EXPECT_TRUE(harness.find(playtest::Target("Toast"))->children().front()->worldBox().intersected(tip).isEmpty());
}

// B replaces A, and the question put through showConfirmBox while B is open never runs its X, so
// Confirm adds "B". Cancel on C adds "c". D is hidden without an answer and adds nothing, which
// leaves "Bc".
TEST_F(Dialogs, OnlyTheLatestQuestionsActionsRunAndEachOnce) {
    std::string ran;
    ConfirmBoxLayer& box = runningScene().confirmBox();
    const auto ask = [&](char yes, char no) {
        box.showConfirmMessageBox(
            "好嗎？", [&ran, yes] { ran += yes; }, [&ran, no] { ran += no; });
    };
    ask('A', 'a');
    ask('B', 'b');
    runningScene().showConfirmBox(runningScene(), "插隊", [&ran] { ran += 'X'; });
    play("tap Confirm\ngone ConfirmBoxLayer");
    ask('C', 'c');
    EXPECT_EQ(box.get("MsgBox").scaleY(), 1) << "after a yes the box does not grow again";
    play("tap Cancel");
    ask('D', 'd');
    EXPECT_EQ(box.get("MsgBox").scaleY(), 0);
    box.hideConfirmBoxLayer();
    play("wait 1");
    EXPECT_EQ(ran, "Bc");
}

// The price is tested at its boundary: one diamond more than the player holds brings the notice of
// too few, and exactly what she holds is enough to ask.
TEST_F(Dialogs, ADiamondOfferAsksOnlyWhenTheDiamondsSuffice) {
    const int64_t held = mainPlayer().getDiamond();
    int bought = 0;
    offerForDiamonds(runningScene(), held + 1, "買一個？", [&bought] { ++bought; });
    play("see \"鑽石不足\"\nabsent \"買一個？\"");
    offerForDiamonds(runningScene(), held, "買兩個？", [&bought] { ++bought; });
    play("tap Confirm\ngone ConfirmBoxLayer");
    EXPECT_EQ(bought, 1);
}

// The asker is removed while its question is open. The box still closes on Confirm, but the action
// is dropped, so it cannot touch a node that is gone.
TEST_F(Dialogs, AQuestionsYesDiesWithTheNodeThatAsked) {
    bool ran = false;
    Node& asker = runningScene().addAt<Node>(kZ);
    runningScene().showConfirmBox(asker, "走嗎？", [&ran] { ran = true; });
    asker.removeFromParent();
    play("tap Confirm\ngone ConfirmBoxLayer\nwait 0.1");
    EXPECT_FALSE(ran);
}

TEST_F(Dialogs, TheRewardStripShowsItsCountsForTwoSecondsAndGoes) {
    const std::vector<MessageBoxGetItemLayer::Item> items{
        {MoneyType::kGold, 20001}, {MoneyType::kCrystal, 502}, {MoneyType::kDiamond, 33}};
    // The strip removes itself, so it is held by a weak pointer, which turns false once the node
    // is gone. The two waits after the counts show, 1.8 and then 0.3 seconds, bracket its two
    // seconds.
    const Weak<Node> strip = &runningScene().addAt<MessageBoxGetItemLayer>(kZ, items);
    play("wait 0.4\nabsent AwardBanner\nsee AwardBanner/\"20001\"\nsee AwardBanner/\"33\"\nwait 1.8");
    EXPECT_TRUE(strip);
    play("wait 0.3");
    EXPECT_FALSE(strip);
}

TEST_F(Dialogs, TheItemTipNamesEachKindAndClosesOnATap) {
    runningScene().addAt<ItemDetailLayer>(kZ, ItemDetailKind::MONEY, MoneyType::kDiamond, 300);
    play("see ItemNameTTF \"鑽石\"\nsee ItemNumBM \"300\"\nsee ItemDescNode/Label\ntap 320 480\ngone ItemDetailLayer");
    runningScene().addAt<ItemDetailLayer>(kZ, ItemDetailKind::CARD, 103);
    // The tap is aimed at the fight button under the tip: it must close the tip and not also reach
    // the button, which would open Panel_Attack.
    play("see ItemNumBM \"1\"\ncount ItemNode/Sprite 2\nabsent ItemDescNode/Label\ntap Button_Fight");
    play("gone ItemDetailLayer\nabsent Panel_Attack");
    // A kind given as the bare number 4 still opens a tip with its count, but without a picture.
    runningScene().addAt<ItemDetailLayer>(kZ, static_cast<ItemDetailKind>(4), 1);
    play("see ItemNumBM\nabsent ItemNode/Sprite");
}

}  // namespace
}  // namespace game
