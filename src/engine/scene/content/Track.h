#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace engine {

enum class Ease { Linear, In, Out, InOut, BackIn, BackOut, Bounce, Step };

/// By its name in a file. Throws ContentError.
Ease parseEase(std::string_view name);
/// The share of the way that lies behind at a share of the time.
float eased(Ease ease, float share);

enum class Property { Position, Offset, Scale, Zoom, Rotation, Opacity, Fade, Color, Visible };

/// The keyframes of one property.
struct Track {
    /// As many components as the property has.
    using Value = std::array<float, 4>;
    struct Key {
        double time;
        Value value;
        /// Shapes the way from the key before.
        Ease ease;
    };

    /// The first key's value before it, and the last one's after it.
    Value valueAt(double time) const;

    Property property;
    /// Never empty, and in order of time.
    std::vector<Key> keys;
};

}  // namespace engine
