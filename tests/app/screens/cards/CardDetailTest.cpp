/*
 * Checks the pages of an owned card's detail and the figures in the detail of a card kind. A
 * card's state is set through pushed server data or directly on the model before its detail opens,
 * and the labels, slots and taps are then read by script.
 */
#include "CardScreenTest.h"
#include "app/screens/cards/CardBaseDetailLayer.h"
#include "app/screens/cards/CardDetailLayer.h"
#include "engine/base/Text.h"
#include "engine/scene/Label.h"

namespace game {

using namespace engine;

namespace {

using CardDetail = CardScreenTest;

// Tapping the current tab closes its page and leaves no tab selected. The drag to the right goes
// back one page, from Btn_3 to Btn_2.
TEST_F(CardDetail, TheCurrentTabTogglesThePagesAndTheTabsFollowASwipe) {
    CardDetailLayer::open(card(kLeader));
    play(R"(
        absent Label_1
        tap Btn_1
        see Label_1
        tap Btn_1
        absent Label_1
        is Btn_1 unselected
        tap Btn_3
        absent PageView
        see describe_1
        is Btn_3 selected
        drag PageView 200 0
        is Btn_2 selected
        is Btn_3 unselected)");
}

// 1550 and 899 read as hundredths of a percent, 1189 as tenths. Rounding to the nearest would show
// 16, 9 and 119 instead of 15, 8 and 118.
TEST_F(CardDetail, AnOwnedCardsPercentagesAreRoundedDown) {
    play("server card 1 Zhan: 1550 Xingyun: 899 Zhuiji: 1189\nwait 1");
    CardDetailLayer::open(card(kLeader)).showAttrPage(0);
    play(R"(
        see Label_11 "15%"
        see Label_14 "8%"
        see Label_15 "150%"
        see Label_16 "118%")");
}

TEST_F(CardDetail, AKindsPercentagesAreExact) {
    // Only a kind whose cut ends in 50 shows a half: 1250 would read "12.5%".
    const auto kind = std::ranges::find_if(db::cardDef, [](const auto& row) { return row.cut % 100 == 50; });
    ASSERT_NE(kind, db::cardDef.end());
    CardBaseDetailLayer detail(kind->id);
    EXPECT_EQ(detail.label("Label_11").text(), formatText("%d.5%%", kind->cut / 100));
    EXPECT_EQ(detail.label("Label_16").text(), "150%");
}

// equipArm counts slots from 0, the widgets from 1. Slots 1 and 3 are filled, so slot 2 has the
// only adornBtn, and the fourth, beyond the leader's three, shows the hint.
TEST_F(CardDetail, ArmSlotsAreIndependentAndTheFirstLockedOneHasAHint) {
    card(kLeader)->equipArm(0, 100110, 77);
    card(kLeader)->equipArm(2, 101111, 78);
    CardDetailLayer::open(card(kLeader)).showAttrPage(CardDetailLayer::kEquipmentPage);
    play(R"(
        see equip_3/armName "青龍偃月刀"
        see equip_1/attr_1/name "武力"
        see equip_1/attr_1/num "+6"
        absent equip_1/attr_2
        see equip_2/adornBtn
        count adornBtn 1
        see hint_4
        absent equip_4)");
}

// Slot 1 goes out as Idx 0. The reply of MsgType 1 answers no request and must not add a second
// armName; the matching one clears the slot and the card.
TEST_F(CardDetail, OnlyAnAnswerToARequestForTheCardChangesIt) {
    card(kLeader)->equipArm(0, 100110, 77);
    auto& detail = CardDetailLayer::open(card(kLeader));
    detail.showAttrPage(CardDetailLayer::kEquipmentPage);
    play("server ignore ARM_REQ");
    detail.unEquipArmReq(1);
    play(R"(
        sent ARM_REQ MsgType: 2 Idx: 0 ArmID: 100110 ArmWid: 77 CardID: 492 CardWid: 1
        push ARM_RES Succ: 0 MsgType: 1 Idx: 1 ArmID: 101111 ArmWid: 78
        wait 1
        count armName 1
        push ARM_RES Succ: 0 MsgType: 2 Idx: 0 ArmID: 100110 ArmWid: 77
        see equip_1/adornBtn)");
    EXPECT_TRUE(card(kLeader)->getArm().empty());
}

TEST_F(CardDetail, OnlyHeldStuntsAndDoneBreakthroughsAnswerTaps) {
    // Flag 5 is binary 101: the first and third breakthroughs are done, and breach_2 keeps the one
    // cover.
    play("server card 1 Flag: 5 Ones { ID: 2 }\nwait 1");
    CardDetailLayer::open(card(kLeader)).showAttrPage(3);
    play(R"(
        wait 1
        count cover 1
        tap! breach_2
        tap! stunt_2
        absent detail
        absent StuntDetailPanel
        tap breach_3)");
    // Index 2 holds the values of breach_3.
    const db::CardDef& kind = card(kLeader)->getCardInfo();
    play(
        formatText("picture detail %d.png\nsee detail/num \"+%d\"", kind.activeAddAttrID[2], kind.activeAddAttrVal[2]));
    play("tap stunt_1\nsee StuntName \"鐵壁\"\ntap Panel_Center\nabsent StuntDetailPanel");
}

}  // namespace
}  // namespace game
