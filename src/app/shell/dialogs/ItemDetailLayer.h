#pragma once

#include <cstdint>

#include "engine/scene/Layer.h"

namespace game {

/// Not the order of the tables' reward kinds.
enum class ItemDetailKind { MONEY = 1, ARM = 2, CARD = 3 };

/// The item tip: icon, name, count and description. A tap closes it.
class ItemDetailLayer : public engine::Layer {
public:
    ItemDetailLayer(ItemDetailKind kind, int itemId, int64_t count = 1);
};

}  // namespace game
