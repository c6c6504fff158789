/*
 * Joins the shared bench, the two modes and the recipe layer into one scene and decides which of
 * them is in use. The modes work on the same list and plate, so a switch needs an idle bench and
 * refills the list for the mode that takes over. The recipe layer takes the place of the forge's
 * panels; a GETFORMULA event lays its materials on the plate and brings the panels back.
 */
#include "app/screens/forge/ForgeScene.h"

#include "app/data/login/MainPlayer.h"
#include "app/screens/forge/FormulaLayer.h"
#include "app/screens/hub/MainMenuLayer.h"
#include "app/shell/Globals.h"
#include "app/shell/LayerManager.h"
#include "app/shell/MyApp.h"
#include "config/Assets.h"
#include "config/MessageTips.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr int kLayoutZ = 1;
// Above the forge's layout, but below the tool bar and the boxes.
constexpr int kRecipesZ = 5;
constexpr int kToolBarZ = 998;
constexpr GameScene::BoxOrder kBoxes{.msgBox = 999, .confirmBox = 1000};

}  // namespace

ForgeScene::ForgeScene()
    : GameScene(kBoxes),
      bench_(*this, addAt<Layout>(kLayoutZ, "Json/ForgeScene/ForgeScene.json"), mainPlayer().getForgeManager()),
      making_(bench_),
      dismantling_(bench_) {
    // The model is set up before buildList() reads the stock from it.
    bench_.forge.initData();
    addAt<MainMenuLayer>(kToolBarZ);
    get("forgeSel").onTap([this] { switchMode(); });
    get("fuseSel").onTap([this] { switchMode(); });
    get("formulaBtn").onTap([this] { openRecipes(); });
    making_.buildList();
    onBackKey([] { app().enterMainLayer(); });
}

void ForgeScene::onEnter() {
    whileEntered(bench_.forge.addEventListener(ForgeMgr::GETFORMULA, [this](const StuffList& stuffs) {
        // This needs the material list to be in place, as it updates that list's items; the recipe
        // button is hidden in dismantling mode.
        making_.applyRecipe(stuffs);
        setForgeUIVisible(true);
    }));
    bench_.forge.onFormulaReq();
    layerManager().setState(HubState::CLEAR);
    app().playMusic(SOUNDS_FX::FORGEBGMUSIC);
    bench_.layout.play("EnterAni");
    bench_.show.slowDown();
}

void ForgeScene::switchMode() {
    const bool toForge = mode_ == ForgeMode::FUSE;
    // Pieces on the plate belong to the mode being left, and so does the warning: in FUSE mode
    // `toForge` is true and FUSE_WARN shows.
    if (!bench_.isIdle()) return showMessageBox(toForge ? MESSAGE_TIPS::FUSE_WARN : MESSAGE_TIPS::FORGE_WARN);
    mode_ = toForge ? ForgeMode::FORGE : ForgeMode::FUSE;
    toForge ? making_.buildList() : dismantling_.buildList();
    bench_.list.scrollToStart();
    get<Button>("forgeSel").setPictures(toForge ? "Json/ForgeScene/duanzao_on.png" : "Json/ForgeScene/duanzao_off.png");
    get<Button>("fuseSel").setPictures(toForge ? "Json/ForgeScene/fenjie_off.png" : "Json/ForgeScene/fenjie_on.png");
    get("formulaBtn").setVisible(toForge);
    get("forgeBtn").setVisible(toForge);
    get("fuseBtn").setVisible(!toForge);
}

void ForgeScene::openRecipes() {
    // Pieces on the plate are no obstacle here, because applying a recipe replaces them; only a
    // running operation is.
    if (bench_.processing) return showMessageBox(MESSAGE_TIPS::FORGE_WARN);
    // Made at the first opening and kept from then on, so formulaLayer_ is null until that moment.
    if (!formulaLayer_)
        formulaLayer_ = &addAt<FormulaLayer>(kRecipesZ, bench_.forge, [this] { setForgeUIVisible(true); });
    setForgeUIVisible(false);
}

void ForgeScene::setForgeUIVisible(bool visible) {
    for (const char* part : {"Top", "Center", "Cover", "Bottom"}) bench_.layout.get(part).setVisible(visible);
    if (formulaLayer_) formulaLayer_->setVisible(!visible);
}

}  // namespace game
