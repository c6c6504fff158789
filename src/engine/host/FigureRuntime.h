#pragma once

#include <string_view>

#include "engine/base/Current.h"

namespace engine {

struct FigureFiles {
    /// With a placeholder for the texture's number, which counts from 0.
    std::string_view texturePattern;
    int textureCount = 0;
    std::string_view model;
    std::string_view motion;
};

/// The platform's player of animated character models.
class FigureRuntime : public Current<FigureRuntime> {
public:
    virtual ~FigureRuntime() = default;

    /// Adds a figure to the running scene, where it moves for as long as the scene runs.
    virtual void addFigure(const FigureFiles& figure, int z) = 0;
};

inline void createFigureSprite(std::string_view texturePattern, int textureCount, std::string_view model,
                               std::string_view motion, int z) {
    FigureRuntime::current().addFigure({texturePattern, textureCount, model, motion}, z);
}

}  // namespace engine
