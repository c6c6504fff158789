#pragma once

#include <array>

#include "engine/scene/Layer.h"

namespace engine {
class Button;
}

namespace game {

/// The choice of a form of address, laid over the story's dialogue box. Whoever opens it hears the server's answer.
class TitlePanel : public engine::Layer {
public:
    TitlePanel();

private:
    static constexpr int kChoices = 6;

    void choose(int title);

    std::array<engine::Button*, kChoices> chooseBtn_{};
    int chooseIdx_ = 1;
};

}  // namespace game
