/*
 * Checks whether the campaign section that opens a feature has been passed, and tells the player
 * when it hasn't, so a caller only has to stop on false.
 */
#include "app/shell/FeatureGates.h"

#include "app/data/campaign/LevelManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "config/MessageTips.h"
#include "engine/base/Text.h"

namespace game {

using namespace engine;

bool passGate(const FeatureGate& gate) {
    if (mainPlayer().getLevelManager().isSectionPass(gate.SECTIONID)) return true;
    runningScene().showMessageBox(formatText(MESSAGE_TIPS::FUNC_OPEN_LIMIT, gate.SECTION, gate.LEVEL));
    return false;
}

}  // namespace game
