/*
 * Sends the player from a task to the screen where it is done. gotoByType works on the running hub
 * and does nothing without one. Some targets open at once; battle sections are checked against the
 * player's frontier, and PvP, forge and explore against their feature gates. A failed check opens
 * no screen.
 */
#include "app/screens/rewards/TaskGoto.h"

#include "app/data/campaign/LevelManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/screens/growth/StrenLayer.h"
#include "app/shell/FeatureGates.h"
#include "app/shell/Globals.h"
#include "app/shell/Hub.h"
#include "app/shell/MyApp.h"
#include "config/Message.h"

namespace game {
namespace {

/// Long enough for the board to leave.
constexpr double kHandOverDelay = 1;

// The tab is chosen a second after the layer is opened. By then the StrenLayer may be gone, so it
// is looked up at that moment and a missing one is passed over.
void showGrowthTab(Hub& hub, StrenTab tab) {
    hub.showStrenLayer();
    hub.after(kHandOverDelay, [&hub, tab] {
        if (auto* growth = hub.outLayer<StrenLayer>()) growth->editTypeCheckBoxSelected(tab);
    });
}

// The frontier itself is open: with 45 reached, 45 passes and 46 shows the message.
bool passFrontier(Hub& hub, int frontier, int sectionId) {
    if (frontier < sectionId) hub.showMessageBox(ELITE_COPY::CUR_CHAPTER_NOT_OPEN);
    return frontier >= sectionId;
}

}  // namespace

void gotoByType(TaskGoto target, int sectionId) {
    Hub* hub = runningHub();
    if (!hub) return;
    LevelManager& levels = mainPlayer().getLevelManager();
    switch (target) {
        case TaskGoto::STREN: return hub->showStrenLayer();
        case TaskGoto::BATTLE: return hub->showNorBattleLayer();
        case TaskGoto::CURE: return hub->showCureLayer();
        case TaskGoto::RECRUIT: return app().enterRecruitCardScene();
        case TaskGoto::TRAIN: return showGrowthTab(*hub, StrenTab::TRAIN);
        case TaskGoto::STUNT: return showGrowthTab(*hub, StrenTab::STUNT);
        case TaskGoto::ASSIST: return showGrowthTab(*hub, StrenTab::ASSIST);
        case TaskGoto::SECTION:
            // The id is split at its last digit: 123 calls showNorBattleLayer(12, 3).
            if (passFrontier(*hub, levels.getMaxSectionInfo().maxSectionId, sectionId))
                hub->showNorBattleLayer(sectionId / 10, sectionId % 10);
            return;
        case TaskGoto::ELITE:
            if (passFrontier(*hub, levels.getMaxEliteInfo().sectionid, sectionId))
                hub->showEliteBattleLayer(sectionId / 10, sectionId % 10);
            return;
        case TaskGoto::JJC:
            if (passGate(FeatureUnlock::PVP)) hub->showPvpLayer();
            return;
        case TaskGoto::FORGE:
            if (passGate(FeatureUnlock::FORGE)) app().enterForgeScene();
            return;
        case TaskGoto::EXPLORE:
            if (passGate(FeatureUnlock::EXPLORE)) app().enterExploreScene();
            return;
    }
}

}  // namespace game
