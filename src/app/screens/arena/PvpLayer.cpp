/*
 * Switches the arena between its four pages, which are built on first use and then kept as
 * children of this layer. Each show method hands its page's pointer to one shared switch, which
 * sends the other existing pages out and brings the chosen one in. The searching cover is also
 * built once, but it lies above the pages and takes no part in the switch.
 */
#include "app/screens/arena/PvpLayer.h"

#include "app/screens/arena/GloryStoreLayer.h"
#include "app/screens/arena/PvpMainLayer.h"
#include "app/screens/arena/PvpRankLayer.h"
#include "app/screens/arena/PvpSeekLayer.h"
#include "app/screens/arena/SearchingLayer.h"
#include "app/shell/AssetPaths.h"
#include "app/shell/LayerManager.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Action.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace game {

using namespace engine;

namespace {

constexpr int kArenaZ = 99;
constexpr int kBackground = 4;
constexpr double kSwitchTime = 0.5;

}  // namespace

PvpLayer::PvpLayer() : BaseLayer(HubState::CLEAR, kArenaZ) {
    add<Sprite>(Common::getNightBgByLevelId(kBackground)).setPosition(screenCenter());
    showMainLayer();
}

// The pointer comes in by reference, so the page created here is stored in the member and the next
// switch reuses it.
template <class Panel>
void PvpLayer::switchTo(PvpPanel*& target) {
    if (!target) target = &add<Panel>();
    for (PvpPanel* other : {mainLayer_, seekEnemyLayer_, rankLayer_, gloryStoreLayer_}) {
        if (!other || other == target) continue;
        // Drops a switch still under way, whose pending hide or show would otherwise cut into this
        // one.
        other->stopAllActions();
        other->runSequence({other->getUiMoveOutAniCallFunc(), act::delay(kSwitchTime), act::hide()});
    }
    target->stopAllActions();
    // The chosen page waits for the same half second that the others take to leave, and asks for
    // its data only then.
    target->hide().runSequence(
        {act::delay(kSwitchTime), act::call([target] { target->updateAndShow(); }), target->getUiMoveInAniCallFunc()});
}

void PvpLayer::showMainLayer() {
    switchTo<PvpMainLayer>(mainLayer_);
}

void PvpLayer::showSeekEnemyLayer() {
    switchTo<PvpSeekLayer>(seekEnemyLayer_);
}

void PvpLayer::showRankLayer() {
    switchTo<PvpRankLayer>(rankLayer_);
}

void PvpLayer::showGloryStoreLayer() {
    switchTo<GloryStoreLayer>(gloryStoreLayer_);
}

void PvpLayer::showSearchingLayerWithDelay(Callback action) {
    if (!searchingLayer_) searchingLayer_ = &addAt<SearchingLayer>(kSearchingZ);
    searchingLayer_->search(std::move(action));
}

}  // namespace game
