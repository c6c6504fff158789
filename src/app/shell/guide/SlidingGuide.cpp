/*
 * Covers a page view with an overlay that turns one page per leftward swipe. slidingGuide calls
 * itself after each swipe, so every round reads the current page again, until the last one starts
 * the story.
 */
#include "app/shell/GameScene.h"
#include "app/shell/guide/GuideManager.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Action.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Touch.h"
#include "engine/ui/PageView.h"

namespace game {

using namespace engine;

namespace {

// Pages count from 0, so this is the fourth.
constexpr int kLastPage = 3;
constexpr int kStoryStep = 4;
constexpr int kStoryZ = 500;
constexpr int kOverlayZ = 200;
constexpr float kSwipeLength = 100;

void addSwipingFinger(Node& overlay) {
    Node& finger = overlay.add<Sprite>("Json/GuideLayer/finger.png").setName("SwipeFinger");
    const Vec2 start = screenCenter() + Vec2{200, 0};
    finger.setScale(0.6f).setRotation(90).setFlipped(false, true).setPosition(start);
    // The finger glides from 200 right of the centre to 200 left in a second. It is put back while
    // faded out, so the jump does not show.
    finger.runAction(
        act::forever(act::sequence({act::place(start), act::fadeIn(0), act::moveBy(1, {-400, 0}), act::fadeOut(0.1)})));
}

}  // namespace

void GuideManager::slidingGuide(Node& layer) {
    auto& pages = layer.get<PageView>("PageView");
    const int page = pages.currentPage();
    // The pages can be turned before the guide starts, so the player may be further on already.
    if (page >= kLastPage) {
        startStory(runningScene(), kStoryZ, kStoryStep);
        return;
    }

    Node& overlay = layer.addAt<Layer>(kOverlayZ);
    addSwipingFinger(overlay);
    overlay.add<Node>().swallowAllTouches();
    // Claims a touch wherever it lands, so the swipe need not begin on the pages.
    overlay.add<Node>().listenToTouches({
        .began = [](const Touch&) { return TouchClaim::Swallow; },
        .moved = {},
        .ended =
            [this, &layer, &overlay, &pages, page](const Touch& touch) {
                // From x 500, lifting at 400 is not enough but 399 is. A swipe to the right gives
                // a negative length and is ignored.
                if (touch.start.x - touch.position.x <= kSwipeLength) return;
                pages.scrollToPage(page + 1);
                overlay.removeFromParent();
                slidingGuide(layer);
            },
        .cancelled = {},
    });
}

}  // namespace game
