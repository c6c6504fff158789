/*
 * Taps whichever of several known widgets is on screen, to move the game along without waiting for
 * any of them.
 */
#include "playtest/Moves.h"

#include <algorithm>

#include "app/shell/Globals.h"
#include "app/shell/guide/GuideManager.h"
#include "playtest/Harness.h"
#include "playtest/Widgets.h"

namespace playtest {

// The order of targets is their priority: the search stops at the first enabled match, so at most
// one tap is made.
bool tapAny(Harness& harness, std::initializer_list<std::string_view> targets) {
    return std::ranges::any_of(targets, [&](std::string_view target) {
        const engine::Node* node = harness.find(Target(target));
        if (!node || isDisabled(*node)) return false;
        harness.tap(aimPoint(*node));
        return true;
    });
}

bool pressOn(Harness& harness) {
    if (tapAny(harness, {"NewCardLayer", "AwardTapArea", "AttackView/Panel_Center"})) return true;
    // These buttons are left alone while a guide batch runs.
    return !game::guideManager().isBatchRunning() &&
           tapAny(harness, {"AttackView/Button_1", "ContinueBtn", "Sel_3", "Sel_2", "Sel_1", "startBtn"});
}

}  // namespace playtest
