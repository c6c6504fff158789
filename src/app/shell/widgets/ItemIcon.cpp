#include "app/shell/widgets/ItemIcon.h"

#include "app/data/db/CardTables.h"
#include "app/data/db/EconomyTables.h"
#include "app/data/db/EquipmentTables.h"
#include "app/shell/Common.h"
#include "engine/scene/Sprite.h"

namespace game {
namespace {

using namespace engine;

constexpr float kIconScale = 0.8f;
constexpr float kArmScale = 0.245f;

template <class Row>
std::string nameOf(const Row* row) {
    return row ? std::string(row->name) : std::string();
}

}  // namespace

std::unique_ptr<Node> makeItemIcon(db::RewardKind kind, int id) {
    auto icon = std::make_unique<Node>();
    if (kind == db::RewardKind::MONEY) {
        icon->add<Sprite>(Common::getMoneyIconByType(id)).setScale(kIconScale);
    } else if (const auto* arm = kind == db::RewardKind::ARM ? db::armDef.require(id) : nullptr) {
        icon->add<Sprite>(Common::getArmIconById(arm->icon)).setScale(kArmScale);
        icon->add<Sprite>(Common::getQualityFrame(arm->quality)).setScale(kArmScale);
    } else if (const auto* card = kind == db::RewardKind::CARD ? db::cardDef.require(id) : nullptr) {
        icon->add<Sprite>(Common::getSmallIconPathById(card->icon)).setScale(kIconScale);
        icon->add<Sprite>(Common::getSmallIconBorderByQuality(card->quality)).setScale(kIconScale);
    } else {
        return nullptr;
    }
    return icon;
}

std::string itemName(db::RewardKind kind, int id) {
    switch (kind) {
        case db::RewardKind::MONEY: return nameOf(db::moneyDesc.require(id));
        case db::RewardKind::ARM: return nameOf(db::armDef.require(id));
        case db::RewardKind::CARD: return nameOf(db::cardDef.require(id));
        default: return {};
    }
}

}  // namespace game
