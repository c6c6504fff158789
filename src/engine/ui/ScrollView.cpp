/*
 * Moves a content node inside a clipped view. Touches, the wheel and calls from code steer a
 * Scroller, and placeContent turns its offset into a position and tells the handlers when it has
 * changed. Updates run while something may still move; update switches them off at rest and then
 * calls onSettled. Subclasses hook in through arrangeContent, onReleased and onSettled.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Handler.h"

namespace engine {
namespace {

/// How far a finger may wander and still be tapping.
constexpr float kDragThreshold = 10;
/// A touch on content that coasts faster than this only stops it.
constexpr double kCatchVelocity = 200;
constexpr double kBounceShare = 0.5;
constexpr double kWheelStep = 90;
constexpr double kWheelDuration = 0.18;

}  // namespace

ScrollView::ScrollView() : content_(addPart<Node>(0)) {
    setClipping(true).setTouchEnabled(true);
    setWatchesDrags(true);
}

ScrollView::ScrollView(Size size, Direction direction) : ScrollView() {
    direction_ = direction;
    setSize(size);
}

ScrollView::ScrollView(const ScrollView& other)
    : Node(other),
      content_(copyPart(other.content_)),
      contentSize_(other.contentSize_),
      direction_(other.direction_),
      bounces_(other.bounces_),
      scrollEnabled_(other.scrollEnabled_) {
    // The scroller and the scroll handler are not copied: the copy rests at its start, and its new
    // scroller needs a range.
    fitContent();
}

std::unique_ptr<Node> ScrollView::cloneSelf() const {
    return std::unique_ptr<Node>(new ScrollView(*this));
}

ScrollView& ScrollView::setContentSize(Size size) {
    contentSize_ = size;
    fitContent();
    return *this;
}

void ScrollView::setContentLength(float length) {
    setContentSize(isVertical() ? Size(0, length) : Size(length, 0));
}

ScrollView& ScrollView::setDirection(Direction direction) {
    direction_ = direction;
    onSizeChanged();
    return *this;
}

ScrollView& ScrollView::setBounce(bool bounce) {
    bounces_ = bounce;
    fitContent();
    return *this;
}

ScrollView& ScrollView::setScrollEnabled(bool enabled) {
    scrollEnabled_ = enabled;
    // Scrolling to the present offset lets go of the finger and brings content pulled past an end
    // back to it.
    if (!enabled && scroller_.isHeld()) scrollTo(offset());
    return *this;
}

ScrollView& ScrollView::onScroll(Callback handler) {
    onScroll_ = std::move(handler);
    return *this;
}

void ScrollView::scrollTo(double offset, double duration) {
    scroller_.glideTo(offset, duration);
    // Needed even for a jump, since onSettled is called from update.
    setUpdating(true);
    placeContent();
}

void ScrollView::scrollIntoView(const Node& descendant, double duration) {
    const Rect box = descendant.worldBox();
    const Vec2 low = content_.toLocal(box.origin);
    const Vec2 high = content_.toLocal({box.right(), box.top()});
    // Offsets count down from the top while y counts up. In a content 1000 high, a box from y 600
    // to 700 is the stretch from 300 to 400.
    const float top = content_.size().height;
    reveal(isVertical() ? top - high.y : low.x, isVertical() ? top - low.y : high.x, duration);
}

void ScrollView::reveal(double start, double end, double duration) {
    // For the stretch 300 to 400 in a view of 200, offset 0 becomes 200, 500 becomes 300, and 250
    // stays. If the stretch is longer than the view, its start wins.
    scrollTo(std::min(std::max(offset(), end - lengthOf(size())), start), duration);
}

void ScrollView::onSizeChanged() {
    fitContent();
    arrangeContent();
}

bool ScrollView::onDrag(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began) {
        dragged_ = false;
        // Taking hold at once makes this touch a drag, so it does not press a widget passing by.
        if (scrollEnabled_ && std::abs(scroller_.velocity()) > kCatchVelocity) beginDrag(touch.position);
    } else if (phase == TouchPhase::Moved) {
        const Vec2 way = travel(touch.start, touch.position);
        const bool pulls = std::abs(way.x) > kDragThreshold && std::abs(way.x) >= std::abs(way.y);
        // The hold starts at the previous point, so the content does not jump by the distance
        // already wandered. Once dragged_ is set, a hold that scrollTo has ended is not taken up
        // again by the same touch.
        if (!dragged_ && scrollEnabled_ && pulls) beginDrag(touch.previous);
        scroller_.drag(travel(dragStart_, touch.position).x);
        placeContent();
    } else if (scroller_.isHeld()) {
        scroller_.release();
        onReleased(travel(touch.start, touch.position).x, scroller_.velocity());
    }
    return scroller_.isHeld();
}

Vec2 ScrollView::travel(Vec2 from, Vec2 to) const {
    // Measured in local coordinates, so a scaled view keeps up with the finger. In a horizontal
    // view, a finger going from (100, 100) to (70, 105) gives (30, 5).
    const Vec2 way = toLocal(to) - toLocal(from);
    return isVertical() ? Vec2(way.y, way.x) : Vec2(-way.x, way.y);
}

void ScrollView::beginDrag(Vec2 point) {
    dragged_ = true;
    dragStart_ = point;
    scroller_.hold();
    setUpdating(true);
}

bool ScrollView::onWheel(Vec2 steps) {
    if (!scrollEnabled_ || maxOffset() == 0 || scroller_.isHeld()) return false;
    const float forward = isVertical() ? -steps.y : steps.x - steps.y;
    // Counting from the destination adds up quick steps: a second one during the glide to 90 aims
    // at 180.
    scrollTo(scroller_.destination() + forward * kWheelStep, kWheelDuration);
    return true;
}

void ScrollView::update(double seconds) {
    scroller_.advance(seconds);
    placeContent();
    if (scroller_.isHeld() || scroller_.isMoving()) return;
    // Switched off before the hook, because a scroll started in onSettled switches it on again.
    setUpdating(false);
    onSettled();
}

void ScrollView::fitContent() {
    const Size view = size();
    content_.setSize({std::max(contentSize_.width, view.width), std::max(contentSize_.height, view.height)});
    // A content of 1000 in a view of 400 gives a range of 600 and, if it bounces, a slack of 200.
    scroller_.setRange(lengthOf(content_.size()) - lengthOf(view), bounces_ ? lengthOf(view) * kBounceShare : 0);
    setUpdating(true);
    placeContent();
}

void ScrollView::placeContent() {
    const double top = static_cast<double>(size().height) - content_.size().height;
    // With those sizes a vertical content lies at y -600 for offset 0 and at y 0 for offset 600.
    content_.setPosition(isVertical() ? Vec2(0, top + offset()) : Vec2(-offset(), top));
    // The position is set regardless, as sizes may have changed. The shown offset is stored before
    // the handlers run, so one that scrolls again is compared with the new value.
    if (std::exchange(shownOffset_, offset()) == offset()) return;
    onOffsetChanged();
    callHandler(onScroll_);
}

}  // namespace engine
