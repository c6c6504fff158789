#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/Model.h"
#include "db/EquipmentTables.h"

namespace game {

enum class ArmType { Weapon = 0, Armour = 1, Pendant = 2, Horse = 3 };

/// One bonus of an arm.
struct ArmAttr {
    std::string_view name;
    int value;
    int attrtype;  ///< 1 to 10, in the order of `db::ArmDef::bonuses`
};

/// One piece of equipment. A small value: copy it freely.
class Arm {
public:
    /// The star is the definition's.
    Arm(const db::ArmDef& definition, Wid wid);
    /// Nothing, with a console line, for an id without a row.
    static std::optional<Arm> create(int armId, Wid wid);

    const db::ArmDef& getDefinition() const { return *definition_; }
    int getId() const { return id_; }
    Wid getWid() const { return wid_; }
    int getStar() const { return star_; }
    const std::string& getName() const { return definition_->name; }
    int getIconId() const { return definition_->icon; }
    ArmType getType() const { return static_cast<ArmType>(definition_->armType); }
    int getQuality() const { return definition_->quality; }

    /// The bonuses above 0.
    std::vector<ArmAttr> getTotalAttrInfo() const;
    int getValidAttrNum() const { return static_cast<int>(getTotalAttrInfo().size()); }

    /// Takes the record's id, world id and star, and keeps the definition.
    void chgArmData(const cs::ArmRecord& record);

private:
    const db::ArmDef* definition_;
    int id_;
    Wid wid_;
    int star_;
};

}  // namespace game
