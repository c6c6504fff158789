/*
 * Plays the layout's entering animation and reports its end through onEnterActionEnded; on
 * leaving, the swap follows the leaving animation in one sequence.
 */
#include "app/shell/AnimatedLayer.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

AnimatedLayer::AnimatedLayer(std::string_view layoutPath, HubState state, int zOrder)
    : BaseLayer(state, zOrder), layout_(add<Layout>(layoutPath)) {}

void AnimatedLayer::onEnterAction() {
    layout_.play("UIAniIn", [this] { onEnterActionEnded(); });
}

void AnimatedLayer::onLeaveAction(const Action& swap) {
    // Leaving may begin before the entering animation is over, and both would move the same
    // layout.
    layout_.stop("UIAniIn");
    runSequence({layout_.timeline("UIAniOut"), swap});
}

}  // namespace game
