#include "update/launcher/LauncherScene.h"

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressSprite.h"

namespace launcher {
namespace {

using namespace engine;

/// The pictures are made for this height, and grow on a taller screen.
constexpr float kDesignHeight = 1136;
constexpr float kBarY = 80;
/// Within the bar's frame.
constexpr float kPercentY = 17;
constexpr float kStatusY = 45;
constexpr float kPercentFontSize = 35;
constexpr float kStatusFontSize = 45;
/// Keeps the status clear of the screen's edges and of the bar above it.
constexpr float kStatusWidth = 340;
constexpr Color kOutline = Color::hex(0x1d1626);
constexpr float kOutlineWidth = 2;

std::string textOf(const nlohmann::json& config, const char* key) {
    const auto found = config.find(key);
    return found != config.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace

LauncherScene::LauncherScene() {
    setName("LauncherScene");
    const auto config = nlohmann::json::parse(files().read("res/launcher/config.json").value_or(""), nullptr, false);
    updatingText_ = textOf(config, "STR_LCHER_UPDATING_TEXT");

    const float scale = std::max(screenSize().height / kDesignHeight, 1.0f);
    const float middle = screenCenter().x;
    add<Sprite>("res/bg/updateBg.png").setScale(scale).setPosition(screenCenter());

    Node& frame = add<Sprite>("res/gameloading/loadingtiao.png").setScale(scale).setPosition({middle, kBarY * scale});
    bar_ = &frame.add<ProgressSprite>("res/gameloading/loading.png");
    bar_->setName("Bar").centerInParent();
    percent_ = &frame.add<Label>("0%", "黑体", kPercentFontSize).setOutline(kOutline, kOutlineWidth);
    percent_->setName("Percent").setPosition({frame.size().width / 2, kPercentY});

    status_ = &add<Label>(textOf(config, "STR_LCHER_HAS_UPDATE"), "Arial", kStatusFontSize);
    status_->setMaxWidth(kStatusWidth * scale).setName("Status").setPosition({middle, kStatusY * scale});
}

void LauncherScene::_updateProgressUI(const Progress& progress) {
    status_->setText(updatingText_);
    bar_->setPercent(progress.barPercent());
    percent_->setText(progress.label());
}

}  // namespace launcher
