/*
 * Adds a thumb and touch input to a progress bar. Touches on the track and on the thumb's overhang
 * both lead to follow, which turns the finger's x into a whole percent, sets it and then calls the
 * handler. The thumb is moved by the overridden arrange, so it also follows changes made from
 * code.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Handler.h"

namespace engine {

Slider::Slider() : thumb_(addPart<Sprite>(1)) {
    setTouchEnabled(true);
    letThumbBeDragged();
}

Slider::Slider(const Slider& other) : ProgressBar(other), thumb_(copyPart(other.thumb_)) {
    // The listeners capture `this`, so a copy needs its own to steer itself and not the original.
    letThumbBeDragged();
}

std::unique_ptr<Node> Slider::cloneSelf() const {
    return std::unique_ptr<Node>(new Slider(*this));
}

Slider& Slider::setThumb(std::string_view path) {
    thumb_.setTexture(path);
    arrange();
    return *this;
}

Slider& Slider::onChange(std::function<void(int)> handler) {
    onChange_ = std::move(handler);
    return *this;
}

// The thumb reaches beyond a thin track, where the slider itself is not hit.
void Slider::letThumbBeDragged() {
    thumb_.listenToTouches({
        .began =
            [this](const Touch& touch) {
                // Where thumb and slider overlap the slider follows the touch itself, so the thumb
                // declines it and the touch is not handled twice.
                const bool grabs = isTouchEnabled() && thumb_.hitTest(touch.position) && !hitTest(touch.position);
                return grabs ? TouchClaim::Swallow : TouchClaim::Decline;
            },
        .moved = [this](const Touch& touch) { follow(TouchPhase::Moved, touch); },
    });
}

void Slider::onPressPhase(TouchPhase phase, const Touch& touch, bool) {
    follow(phase, touch);
}

void Slider::follow(TouchPhase phase, const Touch& touch) {
    const Rect box = fillBox();
    // A cancelled touch leaves the last percentage. The width is checked because it is divided by.
    if (phase == TouchPhase::Cancelled || box.size.width <= 0) return;
    // In a box from x 4 with a width of 192, a touch at 52 gives 0.25 and so 25 percent.
    const float share = std::clamp((toLocal(touch.position).x - box.left()) / box.size.width, 0.0f, 1.0f);
    const auto chosen = static_cast<int>(std::lround(share * 100));
    // Moves within the same percent stay silent.
    if (chosen == percent()) return;
    setPercent(chosen);
    callHandler(onChange_, chosen);
}

void Slider::arrange() {
    ProgressBar::arrange();
    const Rect box = fillBox();
    thumb_.setPosition({box.left() + box.size.width * percent() / 100, box.center().y});
}

}  // namespace engine
