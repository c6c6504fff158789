/*
 * Lets the player move arms from the list to the plate, sends them off to be dismantled and shows
 * the materials gained. putArm() and takeArm() change the model and the plate together, so that
 * both keep the same order. dismantle() sets `processing` and starts the show, whose end calls
 * judge(); that leads to showGains() or to the bench's fail(), and either lifts the flag after its
 * animation.
 */
#include "app/screens/forge/FuseMode.h"
#include "app/data/Model.h"
#include "app/shell/AssetPaths.h"
#include "app/shell/GameScene.h"
#include "config/MessageTips.h"
#include "engine/base/Geometry.h"
#include "engine/base/Text.h"
#include "engine/scene/Action.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Picture.h"
#include "engine/scene/Sprite.h"

namespace game {

using namespace engine;

namespace {

constexpr float kArmScale = 0.3f;
constexpr double kOpeningTime = 0.35;
constexpr float kGainSpacing = 40;
constexpr float kGainFontSize = 18;
constexpr float kGainRise = 160;
constexpr double kGainTime = 0.3;

}  // namespace

FuseMode::FuseMode(ForgeBench& bench) : bench_(bench) {
    bench.layout.get("fuseBtn").onTap([this] { dismantle(); });
}

void FuseMode::buildList() {
    bench_.list.removeAllItems();
    // These pointers lead to the items just removed, so they must go too.
    items_.clear();
    for (const Arm& arm : bench_.forge.getAllArms()) {
        // The tap handler keeps its own copy of the arm, as it runs long after this loop.
        Sprite& item = bench_.addListItem("Json/ForgeScene/Arm.json", kArmScale, [this, arm] { putArm(arm); });
        item.setTexture(Common::getArmIconById(arm.getIconId()))
            .image("frame")
            .setTexture(Common::getQualityFrame(arm.getQuality()));
        items_[arm.getWid()] = &item;
    }
}

void FuseMode::markChosen(Wid wid, bool chosen) {
    const Grey look = chosen ? Grey::Bright : Grey::None;
    items_.at(wid)->setGrey(look).image("frame").setGrey(look);
}

void FuseMode::putArm(const Arm& arm) {
    if (bench_.forge.getArmNum() >= ForgeMgr::kPlateCapacity)
        return runningScene().showMessageBox(MESSAGE_TIPS::FUSE_ARM_ENOUGH);
    // A chosen item can still be tapped, and this keeps its arm from going on twice. It also holds
    // during a flight back, because the arm leaves the model only on landing.
    if (bench_.forge.isOnPlate(arm.getWid())) return;
    bench_.forge.addFuseArm(arm);
    bench_.plate.flyIn(makeArmIcon(arm, kArmScale), *items_.at(arm.getWid()),
                       [this](int position) { takeArm(position); });
    markChosen(arm.getWid(), true);
}

void FuseMode::takeArm(int position) {
    if (bench_.processing || !bench_.plate.isLanded()) return;
    const Wid wid = bench_.forge.getFuseArm().at(position).getWid();
    // `last` is the index at landing and serves the model; the list item to unmark is found by
    // `wid`, read while the entry still exists.
    bench_.plate.flyOut(position, *items_.at(wid), [this, wid](int last) {
        bench_.forge.removeArmByIdx(last);
        markChosen(wid, false);
    });
}

void FuseMode::dismantle() {
    if (bench_.processing) return;
    // An arm on its way back still has its entry in the model, so it is taken off before the plate
    // is checked and the request sent.
    bench_.plate.finishFlightsOut();
    if (bench_.plate.isEmpty()) return runningScene().showMessageBox(MESSAGE_TIPS::FUSE_ARM_EMPTY);
    bench_.processing = true;
    bench_.forge.onFuseReq();
    // Runs behind the closed doors; until then the model keeps the entries that the request was
    // made for.
    const auto clearPlate = [this] {
        bench_.plate.clear();
        bench_.forge.removeAllFuseArm();
    };
    bench_.show.run(ForgeAniState::FUSEARM, clearPlate, [this] { judge(); });
}

void FuseMode::judge() {
    // Either outcome gets a fresh list, whose items carry no mark from the arms chosen before.
    buildList();
    if (bench_.forge.fuseResult()) {
        showGains();
    } else {
        bench_.fail(ForgeAniState::FUSEFAIL, kOpeningTime, MESSAGE_TIPS::FUSE_FAIL);
    }
    // Comes last, after showGains() has read the gains.
    bench_.forge.resetFuseResult();
}

void FuseMode::showGains() {
    const StuffList gains = bench_.forge.fuseGains();
    const int count = static_cast<int>(gains.size());
    for (int k = 0; k < count; ++k) {
        // Centres the row: three gains stand at -40, 0 and 40.
        Node& gain =
            bench_.plate.display(makeStuffIcon(gains[k].type), (k - (count - 1) / 2.0f) * kGainSpacing).setName("Gain");
        gain.setSize({kGainSpacing, kGainSpacing});
        gain.add<Label>(formatText("x%d", gains[k].num), "", kGainFontSize)
            .setOutline(Color::black(), 2)
            .setAnchor(anchor::kTop)
            .setPosition({gain.size().width / 2, 0});
        // The gains rise in turn: three of them set off after 0.65, 0.95 and 1.25 s, and the last
        // is gone at 1.55 s.
        gain.runSequence({act::delay(kOpeningTime + (k + 1) * kGainTime),
                          act::spawn({act::moveBy(kGainTime, {0, kGainRise}), act::fadeOut(kGainTime)}),
                          act::removeSelf()});
    }
    bench_.show.end(ForgeAniState::FUSESUCC, kOpeningTime);
    // For three gains 0.35 + 4 * 0.3 = 1.55 s, the moment the last one is gone. The show itself is
    // over sooner, so its end() gets no callback to lift the flag.
    bench_.layout.after(kOpeningTime + (count + 1) * kGainTime, [this] { bench_.processing = false; });
}

}  // namespace game
