#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "update/launcher/Progress.h"

namespace engine {
class ProgressSprite;
}

namespace launcher {

/// The first scene: a picture, a bar and what the update is doing. Its texts and pictures are the launcher archive's.
class LauncherScene : public engine::Scene {
public:
    LauncherScene();

    /// From the first call on, the status says that files are being updated.
    void _updateProgressUI(const Progress& progress);

private:
    engine::ProgressSprite* bar_ = nullptr;
    engine::Label* percent_ = nullptr;
    engine::Label* status_ = nullptr;
    std::string updatingText_;
};

}  // namespace launcher
