#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct WidgetSpec;

/// Gives a layout's root its place, looks and descendants. Throws ContentError.
void buildRoot(Node& root, const WidgetSpec& spec, Size parent);

}  // namespace engine
