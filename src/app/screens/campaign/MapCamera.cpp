#include "app/screens/campaign/MapCamera.h"

#include <algorithm>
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
    const float titleBottom = title_.worldBox().bottom();
    const float screenTop = size().height;
    std::vector<Rect> boxes;
    for (const Node* node : map_.children()) {
        if (node != &marker_) boxes.push_back(node->worldBoxWithChildren());
    }
    // How much of the nodes in sight the title and the screen's edge hide: of each whose lower edge shows, what lies
    // above the title's.
    const auto hidden = [&](float lift) {
        float height = 0;
        for (const Rect& box : boxes) {
            if (box.bottom() - lift < screenTop)
                height += std::max(0.0f, box.top() - std::max(box.bottom(), titleBottom + lift));
        }
        return height;
    };
    // The map may go down as far as the marker stays unfollowed. Of the ways to bring a node just under the title,
    // and that furthest one, the one that hides least wins, and among those the least move.
    const float most = std::max(0.0f, marker_.worldBox().origin.y - kBottomMargin - kFollowStep);
    std::vector<float> lifts{most};
    for (const Rect& box : boxes) lifts.push_back(std::clamp(box.top() - titleBottom, 0.0f, most));
    float best = 0;
    for (const float lift : lifts) {
        if (hidden(lift) < hidden(best) || (hidden(lift) == hidden(best) && lift < best)) best = lift;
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
        if (const float lift = titleClearance(); lift > 0) glideBy({0, -lift});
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
