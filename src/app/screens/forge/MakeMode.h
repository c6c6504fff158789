#pragma once

#include <map>

#include "app/screens/forge/ForgeBench.h"
#include "engine/base/Weak.h"
#include "engine/scene/Node.h"

namespace game {

/// Forging: units of material go on the plate, and the arm that comes of them is recast or taken.
class MakeMode {
public:
    explicit MakeMode(ForgeBench& bench);

    void buildList();
    /// Replaces what is on the plate.
    void applyRecipe(const StuffList& stuffs);

private:
    struct Stock {
        engine::Sprite* item = nullptr;
        /// Less the units put on the plate since the stock was read.
        int64_t count = 0;
    };

    void setCount(int type, int64_t count);
    void putUnit(int type);
    void takeUnit(int position);
    void clearPlate();
    void forge();
    void judge(ForgeAniState failure, double delay, std::string_view toast);
    void showArm(const Arm& arm);
    void askRecast();
    void recast();
    void takeArm();

    ForgeBench& bench_;
    std::map<int, Stock> stocks_;
    engine::Weak<engine::Node> armIcon_;
    /// The arm that the player may recast or take.
    std::optional<Arm> offered_;
};

}  // namespace game
