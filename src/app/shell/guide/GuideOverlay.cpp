/*
 * Draws the darkness, picture and arrow of one step, and passes on taps that hit the lit box. The
 * step's stencil number picks one of three ways to light the widget, but the touch test uses the
 * same box in each, whatever the picture's shape. That box includes the widget's children, while
 * pictures are centred on the widget's own box.
 */
#include "app/shell/guide/GuideOverlay.h"

#include "engine/base/Text.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/StencilClip.h"

namespace game {

using namespace engine;

namespace {

constexpr uint8_t kDarkness = 168;
constexpr int kFirstHoleStencil = 101;
constexpr float kStencilDesignHeight = 1136;
constexpr float kHoleBorder = 14;
constexpr int kArrowZ = 2;
constexpr float kBobDistance = 36;
constexpr double kBobTime = 1;

std::string stencilPicture(const GuideStep& step) {
    return formatText("Json/GuideLayer/stencil/%d.png", step.stencil);
}

}  // namespace

GuideOverlay::GuideOverlay(const GuideStep& step, const Node& widget, Callback onTap)
    : box_(widget.worldBoxWithChildren()) {
    setName("GuideOverlay");
    if (step.stencil == 0) {
        setClipWithNineSlice();
    } else if (step.stencil < kFirstHoleStencil) {
        setRectClip(step, widget.worldBox().center());
    } else {
        setCustomClip(step, widget.worldBox().center());
    }
    setArrows(step.rotate, widget.worldPosition());

    listenToTouches({
        .began =
            [this](const Touch& touch) {
                // A declined touch goes on to what lies beneath, which is where GuideManager puts
                // its guard.
                return box_.contains(touch.position) ? TouchClaim::Swallow : TouchClaim::Decline;
            },
        .ended =
            [this, onTap = std::move(onTap)](const Touch& touch) {
                // The finger must also lift inside the box, so sliding off it cancels the tap.
                if (box_.contains(touch.position)) onTap();
            },
    });
}

void GuideOverlay::setClipWithNineSlice() {
    setClipNode("blackDefault9Scale.png")
        .setNineSlice({kHoleBorder, kHoleBorder, kHoleBorder, kHoleBorder})
        .setSize(box_.size);
}

// Nothing is cut out here: the darkness covers the widget too, and the picture is drawn on top of
// it.
void GuideOverlay::setRectClip(const GuideStep& step, Vec2 middle) {
    add<ColorLayer>(Color::black(kDarkness));
    Node& picture = add<Sprite>(stencilPicture(step)).setPosition(middle);
    // A screen 1704 high gives a factor of 1.5. The two cut-out modes do not read `scale`.
    if (step.scale) picture.setScale(screenSize().height / kStencilDesignHeight);
}

void GuideOverlay::setCustomClip(const GuideStep& step, Vec2 middle) {
    setClipNode(stencilPicture(step)).setPosition(middle);
}

Sprite& GuideOverlay::setClipNode(std::string_view holePicture) {
    auto& clip = add<StencilClip>();
    clip.add<ColorLayer>(Color::black(kDarkness));
    Sprite& hole = clip.addShape<Sprite>(holePicture);
    // A default that suits the nine-slice hole; setCustomClip moves its hole to the widget's own
    // middle.
    hole.setPosition(box_.center());
    return hole;
}

void GuideOverlay::setArrows(int rotate, Vec2 widgetAnchor) {
    Vec2 offset, bob;
    // The offset counts from the widget's position. With a lit box 100 high, the default arrow
    // starts 100 above and dips to 64, then returns, one second each way; at 90 or 270 it starts
    // half the box's width out and swings 36 further.
    switch (rotate) {
        case 90: offset = {box_.size.width / 2, 0}, bob = {kBobDistance, 0}; break;
        case 180: offset = {0, -box_.size.height}, bob = {0, kBobDistance}; break;
        case 270: offset = {-box_.size.width / 2, 0}, bob = {-kBobDistance, 0}; break;
        default: offset = {0, box_.size.height}, bob = {0, -kBobDistance}; break;
    }
    addAt<Sprite>(kArrowZ, "Json/GuideLayer/jiantou.png")
        .setAnchor(anchor::kBottom)
        .setRotation(static_cast<float>(rotate))
        .setPosition(widgetAnchor + offset)
        .runAction(act::forever(act::sequence({act::moveBy(kBobTime, bob), act::moveBy(kBobTime, -bob)})));
}

}  // namespace game
