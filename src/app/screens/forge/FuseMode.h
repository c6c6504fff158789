#pragma once

#include <map>

#include "app/screens/forge/ForgeBench.h"

namespace game {

/// Dismantling: arms of the bag go on the plate and come back as materials.
class FuseMode {
public:
    explicit FuseMode(ForgeBench& bench);

    void buildList();

private:
    void markChosen(Wid wid, bool chosen);
    void putArm(const Arm& arm);
    void takeArm(int position);
    void dismantle();
    void judge();
    void showGains();

    ForgeBench& bench_;
    std::map<Wid, engine::Sprite*> items_;
};

}  // namespace game
