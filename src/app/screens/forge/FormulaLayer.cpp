/*
 * Lists the recipes of one star at a time and hands the chosen one to ForgeMgr. Picking a tab
 * empties the list and starts a timer that adds a row per tick, with the list's length as the
 * index of the next recipe. That holds only while a single timer fills a list that began empty, so
 * showStar() cancels the old timer first.
 */
#include "app/screens/forge/FormulaLayer.h"

#include "app/data/equipment/ArmManager.h"
#include "app/shell/AssetPaths.h"
#include "app/shell/GameScene.h"
#include "app/shell/widgets/Motions.h"
#include "config/MessageTips.h"
#include "engine/base/Clock.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr double kFillInterval = 0.1;
constexpr double kRowDelay = 0.15;

}  // namespace

FormulaLayer::FormulaLayer(ForgeMgr& forge, Callback onBack)
    : Layout("Json/ForgeScene/FormulaLayer.json"),
      forge_(forge),
      list_(get<ListView>("ListView").setItemModel("Json/ForgeScene/FormulaOne.json")),
      tabs_(*this, {"oneStar", "twoStar", "threeStar", "fourStar"}, [this](int tab) { showStar(tab + 1); }) {
    get("backBtn").onTap(std::move(onBack));
    // Tabs count from 0 and stars from 1, so this fills the first tab.
    showStar(1);
}

void FormulaLayer::showStar(int star) {
    filling_.cancel();
    list_.removeAllItems();
    std::vector<ForgeRecipe> recipes = forge_.getFormula(star);
    // Returns before the timer starts, because its first tick reads recipes[0] unchecked.
    if (recipes.empty()) return runningScene().showMessageBox(MESSAGE_TIPS::FORMULATIPS);
    list_.scrollToStart();
    filling_ = every(kFillInterval, [this, recipes = std::move(recipes)] {
        const int next = list_.itemCount();
        addRow(recipes[next], next + 1);
        // With three recipes, the third tick finds next = 2, adds the last row and stops the timer
        // before index 3 is read.
        if (next + 1 == std::ssize(recipes)) filling_.cancel();
    });
}

void FormulaLayer::addRow(const ForgeRecipe& recipe, int position) {
    Node& row = list_.addItem().setTag(position);
    const LocalTime made = localTime(recipe.time);
    row.label("PlayerName").setForeignText(recipe.name);
    row.label("ForgeTime").setText(formatText("%04d-%02d-%02d", made.year, made.month, made.day));
    for (int k = 0; k < std::ssize(recipe.stuffs); ++k) {
        // Slots are named from 1, so k = 0 fills stuff_1.
        Node& slot = row.get(formatText("stuff_%d", k + 1)).show();
        slot.image("icon").setTexture(Common::getMoneyIconByType(recipe.stuffs[k].type));
        slot.label("num").setText(formatText("X%d", recipe.stuffs[k].num));
    }
    // An arm id without a definition leaves the picture and the name as the item model has them.
    if (const auto* arm = db::armDef.require(recipe.armId)) {
        row.image("ArmPic").setTexture(Common::getArmIconById(arm->icon));
        row.label("ArmName").setText(arm->name).setColor(ArmManager::getArmColorById(arm->id));
    }
    row.image("Frame").setTexture(Common::getQualityFrame(recipe.star));
    // Copies the materials, since `recipe` belongs to the timer's list, which the row may outlive.
    row.get("ApplyBtn").setTag(position).onTap([this, stuffs = recipe.stuffs] { apply(stuffs); });
    springOpen(row.get("Main"), kRowDelay);
}

void FormulaLayer::apply(const StuffList& stuffs) {
    const std::string shortage = forge_.shortageOf(stuffs);
    // An empty text means that the stock suffices; otherwise it is the message to show, and
    // setFormula() is not reached.
    if (!shortage.empty()) return runningScene().showMessageBox(shortage);
    forge_.setFormula(stuffs);
}

}  // namespace game
