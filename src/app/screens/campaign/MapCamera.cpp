#include "app/screens/campaign/MapCamera.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr double kGlideTime = 0.2;
constexpr float kFollowStep = 4;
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
    everyFrame([this](double) { followMarker(); });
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

void MapCamera::followMarker() {
    if (isTouchMoved_) return;
    const Vec2 corner = marker_.worldBox().origin;
    const Vec2 step{followStep(corner.x, kSideMargin, size().width - kSideMargin),
                    followStep(corner.y, kBottomMargin, size().height - kTopMargin)};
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
