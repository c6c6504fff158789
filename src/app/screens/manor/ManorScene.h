/*
 * Declares the scene that holds the manor's data together with the four building panels that work
 * on it. The per-building show functions each bind one panel to showPanel, which takes any of them
 * through the BuildingPanel base.
 */
#pragma once

#include "app/screens/manor/CommandPanel.h"
#include "app/screens/manor/ManorDisplays.h"
#include "app/screens/manor/StudioPanel.h"
#include "app/screens/manor/YieldPanel.h"
#include "app/shell/GameScene.h"
#include "app/shell/widgets/SecondTicker.h"
#include "engine/ui/Layout.h"

namespace engine {
class Layout;
}

namespace game {

/// The manor: its buildings, and the panel of at most one of them.
class ManorScene : public GameScene {
public:
    ManorScene();

protected:
    void onEnter() override;

private:
    // Hands out pointers to this scene's own members, so they must not be kept beyond the scene.
    std::array<BuildingPanel*, 4> panels() { return {&castle_, &stope_, &command_, &studio_}; }
    BuildingPanel* openPanel();
    void showPanel(BuildingPanel& panel);
    void showCastlePanel() { showPanel(castle_); }
    void showStopePanel() { showPanel(stope_); }
    void showCommandPanel() { showPanel(command_); }
    void showStudioPanel() { showPanel(studio_); }
    void resetAllPanel();
    void updateShownLayer();
    void tick();
    void onManorRes(Manor::MsgType kind);

    // Stands before the panels because members are built in declaration order and destroyed in
    // reverse. The panels take a Manor& when constructed, so the manor must exist first and go
    // last.
    Manor manor_;
    engine::Layout& layout_;
    YieldPanel castle_;
    YieldPanel stope_;
    CommandPanel command_;
    StudioPanel studio_;
    ManorDisplays displays_;
    /// The buildings' and the studio's countdowns.
    SecondTicker ticker_;
};

}  // namespace game
