#include "app/screens/campaign/MapCamera.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {

using namespace engine;

namespace {

constexpr double kGlideTime = 0.2;
/// How far the camera glides after the marker in a frame of 1/60 s.
constexpr float kFollowStep = 4;
constexpr double kFrame = 1.0 / 60;
/// A longer wait, such as the first call's, counts as this.
constexpr double kLongestFollow = 0.1;
constexpr float kSideMargin = 150;
constexpr float kBottomMargin = 180;
constexpr float kTopMargin = 240;

float followStep(float marker, float low, float high) {
    if (marker >= high) return -kFollowStep;
    return marker <= low ? kFollowStep : 0;
}

float covering(float middle, float mapLength, float screenLength) {
    return middle > mapLength / 2 ? mapLength / 2 : std::max(middle, screenLength - mapLength / 2);
}

}  // namespace

MapCamera::MapCamera(Node& map, Node& marker, const Node& title, std::vector<Node*> buttons, Callback onTap)
    : map_(map), marker_(marker), title_(title), buttons_(std::move(buttons)), onTap_(std::move(onTap)) {
    listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                     .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                     .ended =
                         [this](const Touch&) {
                             if (!isTouchMoved_) onTap_();
                             onTouchEnded();
                         },
                     .cancelled = [this](const Touch&) { onTouchEnded(); }});
    // The marker bobs at the ambient pace, and the camera looks at it as often; a march is followed by glides, which
    // run at every frame, of a length that keeps the camera's speed whatever the pace.
    everyFrame([this](double seconds) { followMarker(seconds); }, Pace::Ambient);
    setMapContentOffset(map_.position() - Vec2{0, titleClearance()});
}

float MapCamera::titleClearance() const {
    const Rect title = title_.worldBox();
    const float screenTop = size().height;
    // Only the nodes that the title spans can stand under it.
    std::vector<Rect> boxes;
    for (const Node* node : map_.children()) {
        const Rect box = node->worldBoxWithChildren();
        if (node != &marker_ && box.right() > title.left() && box.left() < title.right()) boxes.push_back(box);
    }
    // How much of the nodes the title hides, the map gone down so far: of each that shows under the title, what lies
    // above its lower edge; of each that lies higher, what peeks into the screen beside it.
    const auto hidden = [&](float lift) {
        float height = 0;
        for (const Rect& box : boxes) {
            const float bottom = box.bottom() - lift;
            const float top = box.top() - lift;
            height += bottom < title.bottom() ? std::max(0.0f, top - title.bottom())
                                              : std::max(0.0f, std::min(top, screenTop) - bottom);
        }
        return height;
    };
    // The map may go down as far as the marker stays clear of the bottom, and up as far as it stays clear of the top,
    // and no further than it covers the screen. Of the ways to bring a node just under the title or just out of sight
    // above the screen, and those furthest ones, the one that hides least wins, and among those the least move.
    const float corner = marker_.worldBox().origin.y;
    const float most = std::max(0.0f, corner - kBottomMargin - kFollowStep);
    const float least = std::min(0.0f, corner - (screenTop - kTopMargin) + kFollowStep);
    const float mapY = map_.position().y;
    const auto reachable = [&](float lift) {
        return mapY - limited(map_.position() - Vec2{0, std::clamp(lift, least, most)}).y;
    };
    std::vector<float> lifts{0, most, least};
    for (const Rect& box : boxes) {
        lifts.push_back(box.top() - title.bottom());
        lifts.push_back(box.bottom() - screenTop);
    }
    float best = 0;
    for (const float wanted : lifts) {
        const float lift = reachable(wanted);
        if (hidden(lift) < hidden(best) || (hidden(lift) == hidden(best) && std::abs(lift) < std::abs(best)))
            best = lift;
    }
    return best;
}

TouchClaim MapCamera::onTouchBegan(const Touch& touch) {
    const auto isHit = [&](const Node* button) { return button->worldBoxWithChildren().contains(touch.position); };
    if (std::ranges::any_of(buttons_, isHit)) return TouchClaim::Decline;
    curMapPos_ = map_.position();
    return TouchClaim::Watch;
}

void MapCamera::onTouchMoved(const Touch& touch) {
    isTouchMoved_ = true;
    stopAllActions();
    setMapContentOffset(curMapPos_ + touch.position - touch.start);
}

void MapCamera::onTouchEnded() {
    isTouchMoved_ = false;
    glideBy(curMapPos_ - map_.position());
}

void MapCamera::followMarker(double seconds) {
    if (isTouchMoved_) return;
    const Vec2 corner = marker_.worldBox().origin;
    const auto frames = static_cast<float>(std::min(seconds, kLongestFollow) / kFrame);
    const Vec2 step = Vec2{followStep(corner.x, kSideMargin, size().width - kSideMargin),
                           followStep(corner.y, kBottomMargin, size().height - kTopMargin)} *
                      frames;
    if (limited(map_.position() + step) != map_.position()) {
        glideBy(step);
        isFramingDue_ = isFramingDue_ || step.y != 0;
    } else if (isFramingDue_ && !hasActions()) {
        isFramingDue_ = false;
        if (const float lift = titleClearance(); lift != 0) glideBy({0, -lift});
    }
}

void MapCamera::glideBy(Vec2 offset) {
    runAction(act::tween(kGlideTime, [this, offset, done = 0.0f](float share) mutable {
        setMapContentOffset(map_.position() + offset * (share - std::exchange(done, share)));
    }));
}

Vec2 MapCamera::limited(Vec2 position) const {
    return {covering(position.x, map_.size().width, size().width),
            covering(position.y, map_.size().height, size().height)};
}

}  // namespace game
