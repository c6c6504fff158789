/*
 * Fills a prepared layout with one item's data, all of it in the constructor. The caller's kind is
 * translated to the tables' reward kind, which together with the id picks both icon and name.
 */
#include "app/shell/dialogs/ItemDetailLayer.h"

#include "app/shell/widgets/ItemIcon.h"
#include "db/EconomyTables.h"
#include "engine/scene/Label.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr int kLayoutZ = 2;
constexpr float kDescriptionSize = 20;
constexpr Size kDescriptionBox{300, 56};

db::RewardKind rewardKindOf(ItemDetailKind kind) {
    switch (kind) {
        case ItemDetailKind::MONEY: return db::RewardKind::MONEY;
        case ItemDetailKind::ARM: return db::RewardKind::ARM;
        case ItemDetailKind::CARD: return db::RewardKind::CARD;
    }
    // Reached by a value outside the three, which the switch lets fall through.
    return db::RewardKind::NONE;
}

}  // namespace

ItemDetailLayer::ItemDetailLayer(ItemDetailKind kind, int itemId, int64_t count) {
    addAt<Layout>(kLayoutZ, "Json/SignIn/SignInItemTips.json");
    get("Panel_Gray").onTap([this] { removeFromParent(); });

    // Without an icon the tip still shows its name and count.
    if (auto icon = makeItemIcon(rewardKindOf(kind), itemId)) get("ItemNode").addChild(std::move(icon));
    label("ItemNameTTF").setText(itemName(rewardKindOf(kind), itemId));
    label("ItemNumBM").setFont("num/signInItemNum.fnt").setText(count);

    // For cards and arms the pointer is null without a lookup, so they get no description, and
    // neither does a money id that has no row.
    if (const auto* money = kind == ItemDetailKind::MONEY ? db::moneyDesc.find(itemId) : nullptr) {
        get("ItemDescNode")
            .add<Label>(money->itemDesc, "", kDescriptionSize)
            .setBox(kDescriptionBox)
            .setAlignment(HAlign::Left, VAlign::Top);
    }
}

}  // namespace game
