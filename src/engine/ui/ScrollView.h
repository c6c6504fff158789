#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Scroller.h"

namespace engine {

enum class Direction { Vertical, Horizontal };

/// A clipped window on a larger content, moved by dragging, flinging and the wheel.
/// Once a touch has dragged it a little, the press is taken away from the widget it began on.
class ScrollView : public Node {
public:
    ScrollView();
    explicit ScrollView(Size size, Direction direction = Direction::Vertical);

    /// The node that scrolls. It starts with its top left corner on the view's.
    Node& content() const { return content_; }
    /// The content is never smaller than the view.
    ScrollView& setContentSize(Size size);
    ScrollView& setDirection(Direction direction);
    Direction direction() const { return direction_; }
    /// Whether the content can be pulled past its ends and springs back; it can by default.
    ScrollView& setBounce(bool bounce);
    /// Whether the player can scroll it. Its widgets take touches either way.
    ScrollView& setScrollEnabled(bool enabled);

    /// How far the content has moved from its top or left end.
    double offset() const { return scroller_.offset(); }
    double maxOffset() const { return scroller_.maxOffset(); }
    void scrollTo(double offset, double duration = 0);
    void scrollToStart(double duration = 0) { scrollTo(0, duration); }
    void scrollToEnd(double duration = 0) { scrollTo(maxOffset(), duration); }
    /// Scrolls no further than it takes to show a descendant whole.
    void scrollIntoView(const Node& descendant, double duration = 0);

    /// Whether the present touch, or the last one, dragged the content.
    bool wasDragged() const { return dragged_; }
    /// After every change of the offset.
    ScrollView& onScroll(Callback handler);

protected:
    ScrollView(const ScrollView& other);
    std::unique_ptr<Node> cloneSelf() const override;
    void onSizeChanged() override;
    bool onDrag(TouchPhase phase, const Touch& touch) override;
    bool onWheel(Vec2 steps) override;
    void update(double seconds) override;

    /// The view's size or direction has changed, so whatever lies in the content must be placed again.
    virtual void arrangeContent() {}
    virtual void onOffsetChanged() {}
    /// The finger has let go after dragging the content that far, at that speed. It coasts unless told otherwise.
    virtual void onReleased(double /*distance*/, double /*velocity*/) {}
    /// The content is at rest, a frame or more after it was last moved.
    virtual void onSettled() {}

    bool isVertical() const { return direction_ == Direction::Vertical; }
    bool isScrollEnabled() const { return scrollEnabled_; }
    bool isMoving() const { return scroller_.isMoving(); }
    /// The extent of a size in the direction of scrolling.
    float lengthOf(Size size) const { return isVertical() ? size.height : size.width; }
    /// Makes the content that long, and as broad as the view.
    void setContentLength(float length);
    /// Scrolls no further than it takes to show the stretch between two offsets.
    void reveal(double start, double end, double duration);

private:
    /// How far a move of the finger scrolls, and how far it goes across.
    Vec2 travel(Vec2 from, Vec2 to) const;
    void beginDrag(Vec2 point);
    void fitContent();
    void placeContent();

    Node& content_;
    Size contentSize_;
    Direction direction_ = Direction::Vertical;
    Scroller scroller_;
    double shownOffset_ = 0;
    Vec2 dragStart_;
    bool bounces_ = true;
    bool scrollEnabled_ = true;
    bool dragged_ = false;
    Callback onScroll_;
};

}  // namespace engine
