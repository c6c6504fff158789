#pragma once

#include <array>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class Button;
}

namespace game {

/// The choice of a form of address, laid over the story's dialogue box. Whoever opens it hears the server's answer.
class TitlePanel : public engine::Layer {
public:
    TitlePanel();

    /// How high the story's box must be, from its lower edge up, to hold its question, which begins so far under its
    /// upper edge, over the two rows of choices, and to have the confirm button inside it.
    float boxHeight(float boxBottom, float questionTop) const;
    /// Lays the rows of choices out in the lower part of the box.
    void layOut(const engine::Rect& box);

private:
    static constexpr int kChoices = 6;

    void choose(int title);

    std::array<engine::Button*, kChoices> chooseBtn_{};
    engine::Button* confirm_ = nullptr;
    int chooseIdx_ = 1;
};

}  // namespace game
