/*
 * Swaps the content layers of the hub. A request notes the name and builds the layer, which waits
 * in `pendingLayer_` while the old one plays its leave action; `completeSwap` then puts it on
 * stage. With nothing on stage the swap completes at once.
 */
#include "app/shell/Hub.h"

#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "engine/scene/Director.h"

namespace game {

using namespace engine;

template <class... Args>
void Hub::request(std::string_view name, Args... args) {
    if (isLayerExist(name)) return;
    addLayer(app().screens().make<BaseLayer>(name, args...));
}

void Hub::showLayer(std::string_view name) {
    request(name);
}

void Hub::showNorBattleLayer(std::optional<int> chapterId, std::optional<int> sectionId) {
    request("NormalBattle", chapterId, sectionId);
}

void Hub::showEliteBattleLayer(std::optional<int> chapterId, std::optional<int> sectionId) {
    request("EliteBattle", chapterId, sectionId);
}

bool Hub::isLayerExist(std::string_view name) {
    return std::exchange(curlayerName_, name) == name;
}

void Hub::addLayer(std::unique_ptr<BaseLayer> layer) {
    // A later request takes the waiting layer's place, and the old one leaves only once.
    const bool alreadyLeaving = isSwapping();
    pendingLayer_ = std::move(layer);
    if (!outLayer_) {
        completeSwap();
    } else if (!alreadyLeaving) {
        // Started once per swap: if B and then C are asked for while A leaves, the callback of B's
        // request finds C waiting.
        outLayer_->onLeaveAction(act::call([this] { completeSwap(); }));
    }
}

void Hub::completeSwap() {
    if (!pendingLayer_) return;
    auto layer = std::move(pendingLayer_);
    if (outLayer_) {
        removeChildrenByTag(TOOLBAR_POPUP_TAG);
        outLayer_->removeFromParent();
    }
    outLayer_ = layer.get();
    // `layer` is being moved from in this call, so the z order is read through `outLayer_`, set
    // just before.
    addChild(std::move(layer), outLayer_->getZOrder());
    onLayerSwapped();
}

Hub* runningHub() {
    return dynamic_cast<Hub*>(director().runningScene());
}

}  // namespace game
