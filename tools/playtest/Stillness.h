#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

namespace playtest {

/// Tells whether what a player sees of a scene has come to rest: every entrance, fade, slide and count-up over, and
/// no tutorial step due. Loops that go on for good (a bob, a looping timeline or movement, particles) do not count.
class Stillness {
public:
    /// Empty when nothing has changed since the last call and nothing that ends is under way; else what moves.
    std::string whatMoves(const engine::Node& scene);

private:
    struct Look {
        const engine::Node* node;
        engine::Rect box;
        float opacity;
        std::string shown;

        bool operator==(const Look&) const = default;
    };

    std::vector<Look> looks_;
};

}  // namespace playtest
