#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

class Fields;

/// What the "type" of a layout's widget stands for.
struct WidgetType {
    /// Throws ContentError for an unknown name.
    static const WidgetType& named(std::string_view name);

    std::string_view name;
    /// Makes the widget with its size, from the keys that are its type's own.
    std::unique_ptr<Node> (*make)(Fields& fields);
    Vec2 anchor;
};

}  // namespace engine
