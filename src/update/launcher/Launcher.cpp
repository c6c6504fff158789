#include "update/launcher/Launcher.h"

#include <future>

#include "engine/base/Log.h"
#include "engine/base/Runtime.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Fonts.h"
#include "engine/scene/content/Expression.h"
#include "engine/scene/content/Palette.h"
#include "update/launcher/LauncherScene.h"

namespace launcher {
namespace {

using namespace engine;

/// Lets the scene be drawn first.
constexpr double kCheckDelay = 0.1;
/// The game's default face under a name of its own, so that the game opens an updated one afresh.
constexpr std::string_view kFace = "res/Font/body.ttf";
/// Where the baked content lies, as the game searches it.
constexpr std::string_view kContentFolder = "res/";

}  // namespace

Launcher::Launcher(LauncherSettings settings, std::function<void()> enterGame)
    : settings_(std::move(settings)), enterGame_(std::move(enterGame)) {
    startPass();
}

void Launcher::startPass() {
    reloadFiles({lcherZipName});
    fonts().setDefaultFace(kFace);
    paintBands();
    auto scene = std::make_unique<LauncherScene>();
    const Updater::Listener listener{
        .onProgress =
            scene->ifAlive([view = scene.get()](const Progress& progress) { view->_updateProgressUI(progress); }),
        .onRestart = [this] { startPass(); },
        .onEnd = [this](UpdateRetType) { enterGame(); },
    };
    director().replaceScene(std::move(scene));
    if (!settings_.needUpdate) return enterGame();

    // The list in use is read beside the scene's first frame; the pass decides on it only after the wait.
    auto listInUse = std::make_shared<std::future<ListInUse>>(
        readListInUseAhead(UpdateFolder(files().updateFolder()), files().packageFolder()));
    // The last pass's updater may be the caller, so it is replaced only later.
    delay_ = scheduler().after(kCheckDelay, [this, listener, listInUse] {
        updater_ = std::make_unique<Updater>(settings_, restarts_, listener, std::move(*listInUse));
        updater_->_checkUpdate();
    });
}

void Launcher::enterGame() {
    reloadFiles({kGameZipName, lcherZipName});
    fonts().setDefaultFace(Fonts::kDefaultFace);
    enterGame_();
}

void Launcher::paintBands() const {
    // The palette comes with the package, ahead of the game's content, so the launcher's first frame already has
    // the bands that the game keeps.
    files().addSearchPath(kContentFolder);
    if (!files().exists(kPaletteFile)) return;
    try {
        director().setBands(parseColor(kBandsColour));
    } catch (const ContentError& error) {
        logLine("the bands stay black: {}", error.what());
    }
}

void Launcher::reloadFiles(std::initializer_list<const char*> archives) const {
    files().unmountArchives();
    purgeCaches();
    if (settings_.DEBUG_UPDATE) return;
    for (const char* archive : archives) {
        const std::string name = settings_.libDir() + archive;
        if (!files().mountArchive(files().updateFolder() / name) &&
            !files().mountArchive(files().packageFolder() / name)) {
            logLine("cannot mount {}; going on with the loose files", name);
        }
    }
}

}  // namespace launcher
