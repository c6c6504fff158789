/*
 * Sets the hub state before the entering action, so that action already finds the layer's own
 * state in place.
 */
#include "app/shell/BaseLayer.h"

#include "app/shell/Globals.h"

namespace game {

void BaseLayer::onEnter() {
    layerManager().setState(state_);
    onEnterAction();
}

}  // namespace game
