/*
 * Drives FightReplay with battle records written as protobuf text and checks what it asks its
 * stage to show. The fixture is that stage: it answers how many cards a side has and which are
 * dead, and turns each call into a short string. A test files the records, starts a phase, and
 * then reports the end of each hit, since the replay moves on only when told so.
 */
#include "app/data/battle/FightReplay.h"

#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

#include <set>

#include "proto/battle.pb.h"
#include "support/core/HeadlessTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Three cards against two. It notes what it is asked to show, such as "P0 at 0.3" or "M1 cut P0:7".
class Replay : public engine::HeadlessTest, public ReplayStage {
protected:
    // Returns what FightReplay::file returns for the filed fight, which one test below checks as a
    // list of effects.
    std::vector<int> file(const std::vector<std::string>& actions) {
        cs::FightInfo fight;
        for (const std::string& fields : actions) {
            EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(fields, fight.add_hurt()));
        }
        return replay.file(fight);
    }

    // Stratagems get skill 21 and attacks skill 2. Whatever is in rest is appended to the record
    // as further fields.
    static std::string action(int phase, int side, int idx, const std::string& rest = "") {
        return fmt::format("Phase: {} AttkSide: {} Attkidx: {} SkillID: {} SkillLvl: 1 {}", phase, side, idx,
                           phase == cs::Hurt::PLOT ? 21 : 2, rest);
    }

    // Hands the notes over and empties the list, so each check sees just what came since the last
    // one.
    std::vector<std::string> shown() { return std::exchange(shown_, {}); }

    FightReplay replay{*this};
    // Names such as "M0". The replay asks through isDead, so a test can kill cards in the middle
    // of a phase.
    std::set<std::string> dead;
    /// The attackers of the attacks foreseen, in order.
    std::vector<std::string> foreseen;

private:
    static std::string nameOf(FightSide side, int idx) {
        return fmt::format("{}{}", side == FightSide::PLAYER_SIDE ? 'P' : 'M', idx);
    }

    int cardCount(FightSide side) const override { return side == FightSide::PLAYER_SIDE ? 3 : 2; }
    bool isDead(FightSide side, int idx) const override { return dead.contains(nameOf(side, idx)); }

    void playStratagem(const Hurt& action, double delay) override {
        shown_.push_back(fmt::format("{} at {}", nameOf(action.side, action.attkidx), delay));
    }

    void playAttack(const Hurt& action, FightPhase) override {
        std::string& text = shown_.emplace_back(nameOf(action.side, action.attkidx) + (action.isCut ? " cut" : ""));
        for (const HurtTarget& target : action.targets) {
            text += fmt::format(" {}:{}", nameOf(target.side, target.idx), target.hp);
        }
    }

    void foresee(const Hurt& action) override { foreseen.push_back(nameOf(action.side, action.attkidx)); }

    void onPhaseEnd(FightPhase phase, bool gameOver) override {
        shown_.push_back(fmt::format("{} {}", gameOver ? "over in" : "end of", static_cast<int>(phase)));
    }

    std::vector<std::string> shown_;
};

TEST_F(Replay, EachUnbrokenRunOfStratagemsIsAPass) {
    // Three player stratagems form the first pass, 3.3 seconds apart. The record of side 7 counts
    // as an enemy one and breaks the run, so the last P0 makes a pass of its own.
    file({action(2, 0, 0), action(2, 0, 1), action(2, 0, 2), action(2, 7, 1), action(2, 0, 0)});
    replay.startPlot();
    EXPECT_THAT(shown(), ElementsAre("P0 at 0.3", "P1 at 3.6", "P2 at 6.9"));
    // A pass ends when all of its hits have ended: two of three show nothing, and the third, in
    // the loop below, starts M1.
    replay.onPlotHitEnd();
    replay.onPlotHitEnd();
    EXPECT_THAT(shown(), IsEmpty());
    for (const char* next : {"M1 at 0.3", "P0 at 0.3", "end of 2"}) {
        replay.onPlotHitEnd();
        EXPECT_THAT(shown(), ElementsAre(next));
    }
}

TEST_F(Replay, APhaseThatHasBegunIsPlayedToItsEnd) {
    // Records of phase 6 are played along with those of phase 5, in the order filed, so P2 comes
    // before M0.
    file({action(6, 0, 2), action(3, 0, 0), action(5, 1, 0)});
    replay.startAttack(FightPhase::CATCH);
    // Both enemies die while P2 is on stage. M0 still attacks, and the end of the fight is
    // reported after the last hit.
    dead = {"M0", "M1"};
    replay.onPhyHitEnd(FightPhase::CATCH);
    replay.onPhyHitEnd(FightPhase::CATCH);
    EXPECT_THAT(shown(), ElementsAre("P2", "M0", "over in 5"));
}

TEST_F(Replay, TheTwoAttacksAfterTheOneOnStageAreForeseenAcrossPhases) {
    file({action(2, 0, 0), action(3, 0, 0), action(3, 1, 1), action(3, 0, 2), action(4, 1, 0), action(5, 0, 1)});
    // Filing already foresees the first two attacks, and the stratagem of phase 2 is not among
    // them.
    EXPECT_THAT(std::exchange(foreseen, {}), ElementsAre("P0", "M1"));
    replay.startAttack(FightPhase::PHY);
    EXPECT_THAT(std::exchange(foreseen, {}), ElementsAre("M1", "P2"));
    replay.onPhyHitEnd(FightPhase::PHY);
    replay.onPhyHitEnd(FightPhase::PHY);
    // With M1 on stage the next two are P2 and M0, and with P2 on stage they are M0 and P1. An
    // attack is thus foreseen more than once.
    EXPECT_THAT(std::exchange(foreseen, {}), ElementsAre("P2", "M0", "M0", "P1"));
    replay.onPhyHitEnd(FightPhase::PHY);
    replay.startAttack(FightPhase::PHYAGAIN);
    EXPECT_THAT(std::exchange(foreseen, {}), ElementsAre("P1"));
    EXPECT_THAT(shown(), ElementsAre("P0", "M1", "P2", "end of 3", "M0"));
}

TEST_F(Replay, DamageGoesToTheOtherSideAndABuffToTheSideItNames) {
    // Both entries name side 1, the attacker's own. The first is damage and still lands on P0,
    // while type 99 is a buff and stays on M0.
    file({action(3, 1, 1, "List { AttkType: 3 Side: 1 Idx: 0 Hp: 7 } List { AttkType: 99 Side: 1 Idx: 0 }")});
    replay.startAttack(FightPhase::PHY);
    EXPECT_THAT(shown(), ElementsAre("M1 cut P0:7 M0:0"));
}

TEST_F(Replay, LeavesOutWhatNamesNothing) {
    // Dropped are phases 1 and 7, the positions 2 and -1, which no card has, and the unknown
    // skills. Of the last record's targets just position 1 exists among the two enemies.
    const auto effects = file({action(1, 0, 0), action(7, 0, 0), action(3, 1, 2), action(3, 0, -1),
                               "Phase: 3 SkillID: 77 SkillLvl: 1", "Phase: 3 SkillID: 2147483647 SkillLvl: 1",
                               action(3, 0, 1, "List { Idx: 2 Hp: 5 } List { Idx: -1 } List { Idx: 1 Hp: 9 }")});
    EXPECT_THAT(effects, ElementsAre(10001));
    replay.startAttack(FightPhase::PHY);
    replay.onPhyHitEnd(FightPhase::PHY);
    EXPECT_THAT(shown(), ElementsAre("P1 M1:9", "end of 3"));
}

}  // namespace
}  // namespace game
