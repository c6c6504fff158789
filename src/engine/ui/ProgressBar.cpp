/*
 * Draws a percentage with two fills on the same box, of which at most one is visible: one that is
 * cut off at the percentage and a nine-slice one that is resized to it. The setters that affect
 * the layout store their value and then call arrange, which derives sweep, size, anchor and
 * visibility afresh. Since arrange is virtual, a subclass can place further parts at the same
 * moments.
 */
#include "engine/ui/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ProgressSprite.h"

namespace engine {
namespace {

struct Growth {
    ProgressSprite::Sweep sweep;
    Vec2 anchor;
    bool horizontal;
};

Growth growthFrom(Edge edge) {
    using Sweep = ProgressSprite::Sweep;
    // Left leaves the switch for the last return, which so serves as the default too.
    switch (edge) {
        case Edge::Left: break;
        case Edge::Right: return {Sweep::FromRight, anchor::kRight, true};
        case Edge::Bottom: return {Sweep::FromBottom, anchor::kBottom, false};
        case Edge::Top: return {Sweep::FromTop, anchor::kTop, false};
    }
    return {Sweep::FromLeft, anchor::kLeft, true};
}

}  // namespace

ProgressBar::ProgressBar() : cutFill_(addPart<ProgressSprite>(0)), slicedFill_(addPart<Sprite>(0)) {}

ProgressBar::ProgressBar(std::string_view fill, std::string_view track) : ProgressBar() {
    // The track goes first, because setFill takes over the fill's size when the bar has no picture
    // yet.
    setTexture(track);
    setFill(fill);
}

ProgressBar::ProgressBar(const ProgressBar& other)
    : Sprite(other),
      cutFill_(copyPart(other.cutFill_)),
      slicedFill_(copyPart(other.slicedFill_)),
      percent_(other.percent_),
      inset_(other.inset_),
      origin_(other.origin_),
      sliced_(other.sliced_) {}

std::unique_ptr<Node> ProgressBar::cloneSelf() const {
    return std::unique_ptr<Node>(new ProgressBar(*this));
}

ProgressBar& ProgressBar::setPercent(double percent) {
    // NaN is caught before the clamp, which would let it through.
    percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.0, 100.0);
    arrange();
    return *this;
}

ProgressBar& ProgressBar::setProgress(double value, double total) {
    // 30 of 120 gives 25; 150 of 120 gives 125, which setPercent holds to 100.
    return setPercent(total > 0 ? value * 100 / total : 0);
}

ProgressBar& ProgressBar::setFill(std::string_view path) {
    cutFill_.setTexture(path);
    slicedFill_.setPicture(cutFill_.picture());
    if (!picture()) setNaturalSize(cutFill_.picture().size());
    arrange();
    return *this;
}

ProgressBar& ProgressBar::setFillSlice(Insets insets) {
    // Nothing in this class switches back to the cut fill.
    sliced_ = true;
    slicedFill_.setNineSlice(insets);
    arrange();
    return *this;
}

ProgressBar& ProgressBar::setFillColor(Color color) {
    cutFill_.setColor(color);
    slicedFill_.setColor(color);
    return *this;
}

ProgressBar& ProgressBar::setInset(float inset) {
    inset_ = inset;
    arrange();
    return *this;
}

ProgressBar& ProgressBar::setOrigin(Edge edge) {
    origin_ = edge;
    arrange();
    return *this;
}

void ProgressBar::onSizeChanged() {
    arrange();
}

Rect ProgressBar::fillBox() const {
    return Rect::between(inset_, inset_, size().width - inset_, size().height - inset_);
}

void ProgressBar::arrange() {
    const Rect box = fillBox();
    const Growth growth = growthFrom(origin_);
    cutFill_.setSweep(growth.sweep).setPercent(percent_).setSize(box.size).setPosition(box.center());
    cutFill_.setVisible(!sliced_);

    // A bar of 200 by 20 with an inset of 4 has a box of 192 by 12; at 25 percent a horizontal
    // fill is 48 wide.
    Size filled = box.size;
    (growth.horizontal ? filled.width : filled.height) *= static_cast<float>(percent_ / 100);
    slicedFill_.setSize(filled).setAnchor(growth.anchor).setVisible(sliced_ && percent_ > 0);
    // The anchor point of the fill lies on the same point of the box, so the fill shrinks towards
    // its origin edge.
    slicedFill_.setPosition(box.origin + Vec2(growth.anchor.x * box.size.width, growth.anchor.y * box.size.height));
}

}  // namespace engine
