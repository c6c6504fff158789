/*
 * Draws a sprite's picture in part, as a strip from one side or as a clock's sector. All of it is
 * reckoned in a unit square that draw() stretches to the sprite's size, so one pair of numbers
 * gives both the place on the sprite and the share of the picture.
 */
#include "engine/scene/ProgressSprite.h"

#include <cmath>
#include <numbers>

#include "engine/scene/ActionRecipe.h"
#include "engine/scene/Canvas.h"

namespace engine {
namespace {

constexpr Vec2 kMiddle{0.5, 0.5};
/// Within an eighth of a turn the hand stays on one edge of the picture.
constexpr int kSectors = 8;

/// Where the clock's hand leaves the unit square after that share of a turn.
Vec2 rimAt(float turn) {
    const float angle = turn * 2 * std::numbers::pi_v<float>;
    // Sine before cosine makes the angle start at the top and run clockwise. Dividing by the
    // larger part pushes the point out to the square's edge: 0 gives (0.5, 1), an eighth the
    // corner (1, 1) and a quarter (1, 0.5).
    const Vec2 direction{std::sin(angle), std::cos(angle)};
    return kMiddle + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

ProgressSprite::ProgressSprite(std::string_view path, Sweep sweep) : Sprite(path), sweep_(sweep) {}

ProgressSprite& ProgressSprite::setSweep(Sweep sweep) {
    if (std::exchange(sweep_, sweep) != sweep) markDirty();
    return *this;
}

ProgressSprite& ProgressSprite::setPercent(double percent) {
    // Any comparison with a NaN is false, which sends it to 0; std::min alone would let it
    // through.
    percent = percent > 0 ? std::min(percent, 100.0) : 0;
    if (std::exchange(percent_, percent) != percent) markDirty();
    return *this;
}

std::unique_ptr<Node> ProgressSprite::cloneSelf() const {
    return std::make_unique<ProgressSprite>(*this);
}

void ProgressSprite::draw(Canvas& canvas, const Placement& placement) const {
    if (!picture()) return;
    const Placement unit{placement.transform * Transform{.a = size().width, .d = size().height}, tintAt(placement)};
    const auto share = static_cast<float>(percent_ / 100);
    // The part is passed twice, as the place to draw in and as the share of the picture to take.
    const auto drawPart = [&](const Rect& part) { canvas.drawPicture(picture(), part, unit, blend(), grey(), part); };
    switch (sweep_) {
        case Sweep::FromLeft: return drawPart(Rect::between(0, 0, share, 1));
        case Sweep::FromRight: return drawPart(Rect::between(1 - share, 0, 1, 1));
        case Sweep::FromBottom: return drawPart(Rect::between(0, 0, 1, share));
        case Sweep::FromTop: return drawPart(Rect::between(0, 1 - share, 1, 1));
        case Sweep::Clockwise: return drawSector(canvas, unit, share);
    }
}

void ProgressSprite::drawSector(Canvas& canvas, const Placement& placement, float share) const {
    const auto vertex = [&](Vec2 at) {
        return Vertex{placement.transform.apply(at), placement.tint, picture().uvAt(at)};
    };
    constexpr float kStep = 1.0f / kSectors;
    // The square's corners lie at odd eighths, so no step cuts across one. A share of 0.3 takes
    // three steps, to 0.125, 0.25 and 0.3. An eighth is exact in binary, so the sum does not drift
    // and a full turn takes just eight.
    for (float turn = 0; turn < share; turn += kStep) {
        const Vertex end = vertex(rimAt(std::min(turn + kStep, share)));
        // The end given twice makes the quad a triangle.
        canvas.drawQuad({picture().texture.get(), blend(), grey()}, {vertex(kMiddle), vertex(rimAt(turn)), end, end});
    }
}

Action act::progressTo(double duration, double percent) {
    return custom(duration, [percent](Node& node) -> ActionStep {
        // Throws std::bad_cast if the node is not a progress sprite.
        auto& sprite = dynamic_cast<ProgressSprite&>(node);
        // The starting percentage is read when the node is handed in, not when progressTo() is
        // called, so an action can be built ahead of time.
        return [&sprite, from = sprite.percent(), percent](Node&, float t) {
            sprite.setPercent(std::lerp(from, percent, t));
        };
    });
}

}  // namespace engine
