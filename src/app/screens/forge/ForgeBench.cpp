/*
 * Holds what the two forge modes work with: one item list, one plate, one furnace show and the
 * `processing` flag that guards them. A mode fills the list through addListItem() and sets
 * `processing` when it sends a request; fail() lifts the flag again once the closing animation is
 * over.
 */
#include "app/screens/forge/ForgeBench.h"
#include "app/shell/AssetPaths.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "config/Assets.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr double kPopInterval = 0.12;
constexpr float kPopOvershoot = 1.3f;

}  // namespace

ForgeBench::ForgeBench(Node& scene, Layout& layout, ForgeMgr& forge)
    : layout(layout),
      forge(forge),
      list(layout.get<ListView>("ListView")),
      plate(layout.get("plate")),
      show(scene, layout) {}

Sprite& ForgeBench::addListItem(std::string_view layoutPath, float scale, Callback onTap) {
    const int before = list.itemCount();
    Sprite& item = list.addItem(std::make_unique<Layout>(layoutPath, list.size())).image("item");
    // Items pop in one after another: with two already in the list, this one waits 2 * 0.12 = 0.24
    // s, and a scale of 0.3 overshoots to 0.39 before it settles.
    item.setTag(before + 1)
        .setScale(0)
        .runSequence(
            {act::delay(before * kPopInterval), act::scaleTo(0.08, scale * kPopOvershoot), act::scaleTo(0.06, scale)});
    item.onTap([this, onTap = std::move(onTap)] {
        if (processing) return;
        app().playSound(SOUNDS_FX::FORGEADD);
        onTap();
    });
    return item;
}

void ForgeBench::fail(ForgeAniState state, double delay, std::string_view toast) {
    runningScene().showMessageBox(toast);
    // The flag falls only after `delay`, so no tap gets in while the doors are still moving.
    show.end(state, delay, [this] { processing = false; });
}

std::unique_ptr<Sprite> makeStuffIcon(int type) {
    return std::make_unique<Sprite>(Common::getMoneyIconByType(type));
}

std::unique_ptr<Sprite> makeArmIcon(const Arm& arm, float scale) {
    auto icon = std::make_unique<Sprite>(Common::getArmIconById(arm.getIconId()));
    icon->setScale(scale).add<Sprite>(Common::getQualityFrame(arm.getQuality())).centerInParent();
    return icon;
}

}  // namespace game
