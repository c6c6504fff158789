#pragma once

#include <string_view>

#include "engine/ui/Layout.h"

namespace game {

/// A small panel with an arm's name and its bonuses.
class AttrDetailLayer : public engine::Layout {
public:
    AttrDetailLayer() : engine::Layout("Json/EditCard/attrDetail/attrDetail.json") {}

    void setEquipName(std::string_view name);
    /// Lines count from 1.
    void setEquipAttr(int line, std::string_view icon, std::string_view name, int value);
};

}  // namespace game
