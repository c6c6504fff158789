#pragma once

#include <string>

#include "app/data/manor/Manor.h"

namespace engine {
class Layout;
class Sprite;
}  // namespace engine

namespace game {

/// The manor's award and level-up displays. One plays at a time; a new one ends the last.
class ManorDisplays {
public:
    explicit ManorDisplays(engine::Layout& layout) : layout_(layout) {}

    void showLvUpSucLayer(Manor::Type building);
    void showLineUpLvUpLayer(int formation);
    void showGetAwardLayer(int moneyId, int64_t amount);

private:
    void stop();
    engine::Sprite& playLevelUp(const std::string& picture, double lingerTime);

    engine::Layout& layout_;
};

}  // namespace game
