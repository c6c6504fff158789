#pragma once

#include <optional>

#include "app/data/campaign/LevelManager.h"
#include "app/screens/campaign/RoadPanel.h"
#include "app/shell/GameScene.h"
#include "engine/ui/Layout.h"

namespace game {

class CommentLayer;

/// The map of one section. The server decides every step; the view marches the marker and opens the fights.
class LevelSelView : public GameScene {
public:
    /// Teams count from 1.
    LevelSelView(int chapterId, int sectionId, int teamIdx, bool isElite);
    ~LevelSelView() override;

    /// The start button's action: opens or closes the road panel, or asks for the next step.
    void fightBtnResponse();
    /// Asks to march to that node; 0 leaves the road to the server.
    void onGoReq(int tollgateId = 0);

    engine::Layout& mainUiLayout() { return mainUiLayout_; }
    engine::Node& levelSelPanel() { return mainUiLayout_.get("Panel_SelLevel"); }
    engine::Node& startFightBtn() { return mainUiLayout_.get("startBtn"); }

protected:
    void onEnter() override;
    void onEntered() override;

private:
    void initUI();
    void createTouchMapLayer();
    void initMarker();
    void addCommentButton();
    void updateUIData();

    /// Says why in the toast.
    bool isTeamNotAllowFight();
    void showRoadSelPanel();
    /// False when it was not open.
    bool closeRoadPanel();

    void onGoLevelRes(const TollgateAnswer& answer);
    void onStep(const TollgateAnswer& step);
    void moveToNextPos(const db::TollgateDef& node, engine::Vec2 place, int spy);
    void arriveAt(const db::TollgateDef& node, int spy);
    void startBattle(const db::TollgateDef& node, int spy);
    void showAward();

    void retreat_onClick();
    void addBackKeyPadEvent();
    void leave();
    void addStoryLayer();

    int sectionid_;
    int teamIdx_;
    bool isElite_;
    int curLevelId_ = 0;
    bool canMove_ = false;
    /// Kept for the next arrival on a node without a fight.
    std::optional<NodeYield> awardInfo_;

    engine::Layout& mapLayout_;
    engine::Layout& mainUiLayout_;
    engine::Node& marker_;
    RoadPanel roads_;
    CommentLayer* commentLayer_ = nullptr;
};

}  // namespace game
