#pragma once

#include <optional>

#include "app/screens/explore/EventDialogue.h"
#include "app/screens/explore/EventStrip.h"
#include "app/shell/GameScene.h"
#include "app/shell/widgets/Countdown.h"
#include "engine/ui/Button.h"

namespace game {

struct TollgateAnswer;

/// Exploration: three ways onward, the depth reached, the event library and what leads out of it.
class ExploreScene : public GameScene {
public:
    ExploreScene();

protected:
    void onEnter() override;

private:
    engine::Button& action(int number);
    void setActionPictures(std::string_view path);
    void setExploreInfo();
    void setDepthInfo();
    void setTiliNumByAdd();
    void updateRoleInfo();
    void setRunning(bool running);
    void setResetTime();
    void exploreLevelUp();
    void explore(int number);
    void drawNewWays();
    void offerSpeedUp();
    void offerReset();
    void openVentures();
    void startEvent(const ExploreEvent& event);
    void bossEventRes(const TollgateAnswer& answer);

    ExploreManager& explore_;
    engine::Node& layout_;
    EventStrip strip_;
    EventDialogue dialogue_;
    Countdown runningTime_;
    Countdown resetTime_;
    engine::Node* ventures_ = nullptr;
    /// A resource event runs, which blocks exploring and the reset.
    bool haveEventRunning_ = false;
    bool hasBackground_ = false;
    /// Of the boss event whose start was confirmed, until its map opens.
    std::optional<int> bossSection_;
};

}  // namespace game
