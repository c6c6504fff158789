/*
 * Starts the training lesson on entry, if the guide has a "train.pick" hook: the trained card's
 * tile, the owner's step twice, then the tool bar.
 */
#include "app/screens/cards/picker/AssistCardSelLayer.h"

#include "app/shell/Globals.h"

namespace game {

void AssistCardSelLayer::onEntered() {
    const auto* hook = guideManager().hook("train.pick");
    if (!hook) return;
    CardLayer* tile = getCardSlotById(GuideProgress::kTrainedCardId);
    if (!tile) return abandonGuide();
    guideManager().guideByStep(hook->firstStep, {pickEntry(*tile), ownerStep(), ownerStep(), toolBarEntry()});
}

}  // namespace game
