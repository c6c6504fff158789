#pragma once

#include "engine/scene/Node.h"

namespace engine {

enum class Direction { Vertical, Horizontal };

/// A clipped window on a larger content, moved by dragging, flinging and the wheel.
/// Once a touch has dragged it a little, the press is taken away from the widget it began on.
class ScrollView : public Node {
public:
    ScrollView();
    explicit ScrollView(Size size, Direction direction = Direction::Vertical);

    /// The node that scrolls. It starts with its top left corner on the view's.
    Node& content() const;
    /// The content is never smaller than the view.
    ScrollView& setContentSize(Size size);
    ScrollView& setDirection(Direction direction);
    Direction direction() const;
    /// Whether the content can be pulled past its ends and springs back; it can by default.
    ScrollView& setBounce(bool bounce);
    /// Whether the player can scroll it. Its widgets take touches either way.
    ScrollView& setScrollEnabled(bool enabled);

    /// How far the content has moved from its top or left end.
    double offset() const;
    double maxOffset() const;
    void scrollTo(double offset, double duration = 0);
    void scrollToStart(double duration = 0) { scrollTo(0, duration); }
    void scrollToEnd(double duration = 0) { scrollTo(maxOffset(), duration); }
    /// Scrolls no further than it takes to show a descendant whole.
    void scrollIntoView(const Node& descendant, double duration = 0);

    /// Whether the present touch, or the last one, dragged the content.
    bool wasDragged() const;
    /// After every change of the offset.
    ScrollView& onScroll(Callback handler);
};

}  // namespace engine
