#pragma once

#include "engine/scene/Layer.h"

namespace game {

/// Shows the notice that was downloaded at the login, and removes itself when it has been read.
class GameNoticeLayer : public engine::Layer {
public:
    GameNoticeLayer();
};

}  // namespace game
