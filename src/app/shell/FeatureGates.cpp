#include "app/shell/FeatureGates.h"

#include "app/data/campaign/LevelManager.h"
#include "app/shell/Screen.h"

namespace game {

bool passGate(const FeatureGate& gate) {
    if (mainPlayer().getLevelManager().isSectionPass(gate.SECTIONID)) return true;
    runningScene().showMessageBox(formatText(MESSAGE_TIPS::FUNC_OPEN_LIMIT, gate.SECTION, gate.LEVEL));
    return false;
}

}  // namespace game
