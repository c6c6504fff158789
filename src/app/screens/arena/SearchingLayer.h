#pragma once

#include "engine/scene/Layer.h"

namespace game {

/// The turning globe that covers the arena while an opponent is sought. It is hidden between searches.
class SearchingLayer : public engine::ColorLayer {
public:
    SearchingLayer();

    /// Shows it for a second, at the end of which `action` runs.
    void search(engine::Callback action);
};

}  // namespace game
