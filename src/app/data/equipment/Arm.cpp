/*
 * Builds an arm from its table row and lists its bonuses; the arm keeps a pointer to the row,
 * which must outlive it.
 */
#include "app/data/equipment/Arm.h"

#include "app/data/Rows.h"
#include "config/Message.h"
#include "proto/common.pb.h"

namespace game {

Arm::Arm(const db::ArmDef& definition, Wid wid)
    : definition_(&definition), id_(definition.id), wid_(wid), star_(definition.star) {}

std::optional<Arm> Arm::create(int armId, Wid wid) {
    const db::ArmDef* definition = reportedRow(db::armDef, armId);
    return definition ? std::optional(Arm(*definition, wid)) : std::nullopt;
}

std::vector<ArmAttr> Arm::getTotalAttrInfo() const {
    using namespace MESSAGE_CARD_ATTR;
    // The order must match `bonuses()`, as one index serves both. If only the second value is 30,
    // the result is one WULI entry with `attrtype` 2.
    const std::string_view names[] = {HP, WULI, ZHILI, SHANBI, FANGYU, MINGZHONG, ZHENCHA, ZHANSHA, XINGYUN, ZHUIJI};
    const auto values = definition_->bonuses();
    std::vector<ArmAttr> attributes;
    for (int i = 0; i < std::ssize(values); ++i) {
        if (values[i] > 0) attributes.push_back({names[i], values[i], i + 1});
    }
    return attributes;
}

void Arm::chgArmData(const cs::ArmRecord& record) {
    id_ = record.armid();
    wid_ = record.wid();
    star_ = record.star();
}

}  // namespace game
