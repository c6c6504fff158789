#include "app/screens/cards/picker/AssistCardSelLayer.h"

#include "app/shell/Globals.h"

namespace game {
namespace {

constexpr int kTrainEpisode = 17;
constexpr int kTrainStep = 37;

}  // namespace

void AssistCardSelLayer::onEntered() {
    if (guideManager().episode != kTrainEpisode) return;
    CardLayer* tile = getCardSlotById(GuideProgress::kTrainedCardId);
    if (!tile) return abandonGuide();
    guideManager().guideByStep(kTrainStep, {pickEntry(*tile), ownerStep(), ownerStep(), toolBarEntry()});
}

}  // namespace game
