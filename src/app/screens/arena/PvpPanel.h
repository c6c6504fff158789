#pragma once

#include <string_view>

#include "engine/base/Subscription.h"
#include "engine/scene/Action.h"
#include "engine/scene/Layer.h"

namespace engine {
class Layout;
}

namespace game {

class PvpLayer;
class PvpManager;

/// One of the arena's pages, of which the arena layer shows one at a time.
class PvpPanel : public engine::Layer {
public:
    /// Asks for the page's data and makes it visible.
    void updateAndShow();
    engine::Action getUiMoveInAniCallFunc();
    engine::Action getUiMoveOutAniCallFunc();

protected:
    explicit PvpPanel(std::string_view layoutPath);

    virtual void requestData() = 0;
    virtual void moveIn();
    void onExit() override;

    /// Sends the request, and again every two seconds until the re-sender is stopped or the panel leaves the stage.
    void requestUntilAnswered(void (PvpManager::*request)());
    /// Opens the rank list, or tells a player who is too low for it why not.
    void openRankList();
    virtual void toast(std::string_view text);

    PvpLayer& arenaLayer() const;
    static PvpManager& pvp();

private:
    engine::Layout& layout_;
    engine::Ticket resender_;
};

}  // namespace game
