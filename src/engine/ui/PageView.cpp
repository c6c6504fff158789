/*
 * Turns a horizontal scroll view into a pager. Wheel steps, released drags and calls from code set
 * the current index first and then move the offset to that many widths. A flag raised by
 * scrollToPage waits until the content is at rest, when onSettled reports the turn.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Handler.h"

namespace engine {
namespace {

constexpr double kTurnDuration = 0.3;
constexpr float kTurnShare = 0.2f;
constexpr double kFlickVelocity = 900;

}  // namespace

PageView::PageView() : PageView(Size{}) {}

PageView::PageView(Size size) : ScrollView(size, Direction::Horizontal) {}

PageView::PageView(const PageView& other) : ScrollView(other), turnThreshold_(other.turnThreshold_) {
    // The copied scroll view starts at offset 0, so the page must be sought again; without pages
    // this does nothing.
    jumpToPage(other.current_);
}

std::unique_ptr<Node> PageView::cloneSelf() const {
    return std::unique_ptr<Node>(new PageView(*this));
}

Node& PageView::addPage() {
    return append(std::make_unique<Node>(size()));
}

Node& PageView::append(std::unique_ptr<Node> page) {
    Node& added = content().addChild(std::move(page));
    arrangeContent();
    return added;
}

void PageView::removeAllPages() {
    content().removeAllChildren();
    current_ = 0;
    turnUnreported_ = false;
    arrangeContent();
}

int PageView::pageCount() const {
    return static_cast<int>(content().children().size());
}

Node* PageView::page(int index) const {
    return index >= 0 && index < pageCount() ? content().children()[index] : nullptr;
}

void PageView::scrollToPage(int index) {
    if (!page(index)) return;
    current_ = index;
    turnUnreported_ = true;
    // With no way to go there is no glide to wait for, yet the next update still settles and
    // reports.
    scrollTo(offsetOf(index), offset() == offsetOf(index) ? 0 : kTurnDuration);
}

void PageView::jumpToPage(int index) {
    if (!page(index)) return;
    current_ = index;
    turnUnreported_ = false;
    scrollTo(offsetOf(index));
}

PageView& PageView::setTurnThreshold(float distance) {
    turnThreshold_ = distance;
    return *this;
}

PageView& PageView::onPageTurn(std::function<void(int)> handler) {
    onPageTurn_ = std::move(handler);
    return *this;
}

bool PageView::onWheel(Vec2 steps) {
    const float forward = steps.x - steps.y;
    if (!isScrollEnabled() || forward == 0) return false;
    // Steps during a turn are swallowed, so one spin does not skip pages.
    if (!isMoving()) scrollToPage(current_ + (forward > 0 ? 1 : -1));
    return true;
}

void PageView::arrangeContent() {
    // The length comes first, since it sets the range that the closing scrollTo is held to.
    setContentLength(static_cast<float>(offsetOf(pageCount())));
    int index = 0;
    for (Node* page : content().children()) {
        const Size own = page->size();
        page->setPosition({offsetOf(index++) + page->anchor().x * own.width, page->anchor().y * own.height});
    }
    scrollTo(offsetOf(current_));
}

void PageView::onReleased(double distance, double velocity) {
    // A flick must agree with the direction of the whole drag. At a width of 300 with no threshold
    // set, a slow drag of 70 turns the page and one of 50 glides back.
    const bool flicked = std::abs(velocity) > kFlickVelocity && (velocity > 0) == (distance > 0);
    const bool turns = flicked || std::abs(distance) > turnThreshold_.value_or(size().width * kTurnShare);
    const int next = current_ + (distance > 0 ? 1 : -1);
    scrollToPage(turns && page(next) ? next : current_);
}

void PageView::onSettled() {
    // Lowered before the call, so that a handler which scrolls on can raise it again.
    if (std::exchange(turnUnreported_, false)) callHandler(onPageTurn_, int{current_});
}

}  // namespace engine
