#pragma once

#include <string_view>

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite that shows only a percentage of its picture.
class ProgressSprite : public Sprite {
public:
    /// Where the shown part begins; the clock's hand starts at the top.
    enum class Sweep { FromLeft, FromRight, FromBottom, FromTop, Clockwise };

    ProgressSprite() = default;
    explicit ProgressSprite(std::string_view path, Sweep sweep = Sweep::FromLeft);

    ProgressSprite& setSweep(Sweep sweep);
    /// Held within 0 and 100; what is not a number counts as 0. A new one shows nothing.
    ProgressSprite& setPercent(double percent);
    double percent() const { return percent_; }

protected:
    std::unique_ptr<Node> cloneSelf() const override;
    void draw(Canvas& canvas, const Placement& placement) const override;

private:
    void drawSector(Canvas& canvas, const Placement& placement, float share) const;

    Sweep sweep_ = Sweep::FromLeft;
    double percent_ = 0;
};

namespace act {

/// Takes a progress sprite from the percentage it has to another.
Action progressTo(double duration, double percent);

}  // namespace act
}  // namespace engine
