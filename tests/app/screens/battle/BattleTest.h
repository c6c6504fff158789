#pragma once

#include <fmt/core.h>

#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "engine/host/SilentAudio.h"
#include "support/play/PlayTest.h"

namespace game {

/// A battle view over the veteran's hub, with the test playing the server's part.
class BattleTest : public PlayTest {
protected:
    /// Five monsters in a section that is passed, and a boss in another.
    static constexpr int kPlainNode = 903301;
    static constexpr int kBossNode = 901405;

    BattleTest() { play("login veteran\nserver ignore TOLLGATE_REQ\nserver ignore JJC_REQ"); }

    void enter(int node = kPlainNode, int spy = 1) {
        app().pushAttackView(node / 100 % 100, node, spy, 1, false);
        play("see AttackView");
    }

    /// Picks a formation and answers with these actions.
    void fight(const std::string& actions = "") {
        play("tap Button_1\nsent TOLLGATE_REQ MsgType: 5");
        play("push TOLLGATE_RES MsgType: 5 LineUp { Succ: 0 FightInfo { " + actions + " } }");
    }

    /// Runs a fight without actions up to its grade.
    void fightUntilAward(const std::string& award) {
        enter();
        fight();
        play("tap GiveUpBtn\nsent TOLLGATE_REQ MsgType: 6");
        play("push TOLLGATE_RES MsgType: 7 Award { Succ: 0 Award { " + award + " } }");
    }

    static std::string blow(int side, int idx, int target, int hp, int type = 1, int phase = 3) {
        return fmt::format(
            "Hurt {{ Phase: {} AttkSide: {} Attkidx: {} SkillID: {} SkillLvl: 1 "
            "List {{ AttkType: {} Idx: {} Hp: {} }} }} ",
            phase, side, idx, phase == 2 ? 21 : 2, type, target, hp);
    }

    /// How many seconds a script takes.
    double timeOf(std::string_view script) {
        double seconds = 0;
        const engine::Subscription stopwatch = engine::scheduler().everyFrame([&](double frame) { seconds += frame; });
        play(script);
        return seconds;
    }

    static engine::SilentAudio& heard() { return dynamic_cast<engine::SilentAudio&>(engine::audio()); }
};

}  // namespace game
