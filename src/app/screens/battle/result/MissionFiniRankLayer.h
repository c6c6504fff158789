#pragma once

#include <string_view>

#include "app/data/battle/ResultInfo.h"
#include "engine/scene/Armature.h"
#include "engine/ui/Layout.h"

namespace game {

/// The grade of a fight. A tap leads on to the award, or out of an arena battle.
class MissionFiniRankLayer : public engine::Layout {
public:
    /// `parent` is the battle view's main layout, whose rows of cards the tap hides.
    MissionFiniRankLayer(ResultInfo resultInfo, engine::Node& parent);

private:
    void onExit() override;

    void present();
    engine::Armature& addPiece(engine::Vec2 fromCenter);
    /// A mark that plays after the delay, with a burst of stars behind it.
    void addStarredMark(float x, float starsX, double delay);
    void popIn(std::string_view gradeWidget);
    void openTapAreaAfter(double delay);
    void onTapArea();

    ResultInfo resultInfo_;
    engine::Node& mainLayout_;
    engine::Node& effectLayer_;
    engine::Node& tapArea_;
    bool musicDue_ = false;
};

}  // namespace game
