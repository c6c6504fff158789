#pragma once

#include "engine/scene/Layer.h"

namespace game {

/// Which team goes into which section.
struct Sortie {
    int chapterId;
    int sectionId;
    int team;  ///< from 1
    bool isElite;
};

/// Covers the hub for the sixty frames that fill its bar, and then opens the section's map.
class AtkPreLoadingLayer : public engine::Layer {
public:
    explicit AtkPreLoadingLayer(Sortie sortie);

protected:
    void onEnter() override;

private:
    void updateProgress();

    Sortie sortie_;
    float glintStart_ = 0;
    int frameCount_ = 0;
};

}  // namespace game
