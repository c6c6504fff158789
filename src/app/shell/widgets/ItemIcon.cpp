/*
 * Turns a reward's kind and id into a picture node and a display name. Both functions choose by
 * kind and look arms and cards up in the database tables, while action points need no id. A
 * missing arm or card row ends as a null node or an empty name.
 */
#include "app/shell/widgets/ItemIcon.h"

#include "app/shell/AssetPaths.h"
#include "config/Message.h"
#include "db/CardTables.h"
#include "db/EconomyTables.h"
#include "db/EquipmentTables.h"
#include "engine/scene/Sprite.h"

namespace game {
namespace {

using namespace engine;

template <class Row>
std::string nameOf(const Row* row) {
    // The name is copied, so the caller's string does not depend on the row.
    return row ? std::string(row->name) : std::string();
}

}  // namespace

std::unique_ptr<Node> makeItemIcon(db::RewardKind kind, int id, IconScales scales) {
    auto icon = std::make_unique<Node>();
    if (kind == db::RewardKind::MONEY) {
        icon->add<Sprite>(Common::getMoneyIconByType(id)).setScale(scales.tile);
    } else if (kind == db::RewardKind::TILI) {
        // Neither the id nor the scales matter here.
        icon->add<Sprite>("Json/MainFrame/button_spirit_normal.png");
    } else if (const auto* arm = kind == db::RewardKind::ARM ? db::armDef.require(id) : nullptr) {
        icon->add<Sprite>(Common::getArmIconById(arm->icon)).setScale(scales.arm);
        icon->add<Sprite>(Common::getQualityFrame(arm->quality)).setScale(scales.arm);
    } else if (const auto* card = kind == db::RewardKind::CARD ? db::cardDef.require(id) : nullptr) {
        icon->add<Sprite>(Common::getSmallIconPathById(card->icon)).setScale(scales.tile);
        icon->add<Sprite>(Common::getSmallIconBorderByQuality(card->quality)).setScale(scales.tile);
    } else {
        // Reached also by an arm or card without a row: its condition yields null and control
        // falls through the chain.
        return nullptr;
    }
    return icon;
}

std::string itemName(db::RewardKind kind, int id) {
    switch (kind) {
        case db::RewardKind::MONEY: return nameOf(db::moneyDesc.require(id));
        case db::RewardKind::ARM: return nameOf(db::armDef.require(id));
        case db::RewardKind::CARD: return nameOf(db::cardDef.require(id));
        case db::RewardKind::TILI: return std::string(MESSAGE_MONEYTYPE.TILI);
        default: return {};
    }
}

}  // namespace game
