#pragma once

#include "engine/host/FigureRuntime.h"

namespace engine {

/// The desktop's figures: armatures named "Figure". See docs/content/animations.md for their files.
class ArmatureFigures : public FigureRuntime {
public:
    void addFigure(const FigureFiles& figure, int z) override;
};

}  // namespace engine
