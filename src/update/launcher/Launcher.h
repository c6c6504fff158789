#pragma once

#include <functional>
#include <memory>

#include "update/launcher/Updater.h"

namespace launcher {

/// Shows the launcher scene, brings the game's files up to date and, whatever comes of that, enters the game.
class Launcher {
public:
    /// Starts at once. `enterGame` is called once, when the files are in place, and must replace the scene.
    Launcher(LauncherSettings settings, std::function<void()> enterGame);

private:
    void startPass();
    void enterGame();
    /// Makes whatever is read from now on come from the files as they are now.
    void reloadFiles(std::initializer_list<const char*> archives) const;
    /// In the colour that the game gives the bands, from the files as they are now.
    void paintBands() const;

    LauncherSettings settings_;
    std::function<void()> enterGame_;
    Restarts restarts_;
    std::unique_ptr<Updater> updater_;
    engine::Subscription delay_;
};

}  // namespace launcher
