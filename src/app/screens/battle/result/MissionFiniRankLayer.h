#pragma once

#include <string_view>

#include "app/data/battle/ResultInfo.h"
#include "engine/scene/Armature.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

/// The grade of a fight. A tap leads on to the award, or out of an arena battle.
class MissionFiniRankLayer : public Layout {
public:
    /// `parent` is the battle view's main layout, whose rows of cards the tap hides.
    MissionFiniRankLayer(ResultInfo resultInfo, Node& parent);

private:
    void onExit() override;

    void present();
    Armature& addPiece(Vec2 fromCenter);
    /// A mark that plays after the delay, with a burst of stars behind it.
    void addStarredMark(float x, float starsX, double delay);
    void popIn(std::string_view gradeWidget);
    void openTapAreaAfter(double delay);
    void onTapArea();

    ResultInfo resultInfo_;
    Node& mainLayout_;
    Node& effectLayer_;
    Node& tapArea_;
    bool musicDue_ = false;
};

}  // namespace game
