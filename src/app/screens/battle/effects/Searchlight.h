#pragma once

#include <array>

#include "engine/scene/StencilClip.h"

namespace game {

/// A dark veil with a hole that sweeps the field, and then opens wide or closes. It removes itself.
class Searchlight : public engine::StencilClip {
public:
    /// In seconds.
    struct Pace {
        double open;
        std::array<double, 3> sweeps;
        double end;
    };

    Searchlight(const Pace& pace, bool found, engine::Callback onEnd);
};

}  // namespace game
