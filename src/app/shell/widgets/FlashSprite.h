#pragma once

#include "engine/scene/Sprite.h"

namespace game {

/// A sprite that loops the frames of an effect sheet for ever.
class FlashSprite : public engine::Sprite {
protected:
    struct Film;
    explicit FlashSprite(const Film& film);
};

struct Diamond : FlashSprite {
    Diamond();
};
struct Gold : FlashSprite {
    Gold();
};
struct Shuijing : FlashSprite {
    Shuijing();
};
struct Spark : FlashSprite {
    Spark();
};
struct Star : FlashSprite {
    Star();
};

}  // namespace game
