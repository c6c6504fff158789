#pragma once

#include <vector>

#include "app/data/login/SessionDelegate.h"
#include "engine/scene/Node.h"

namespace game {

class MessageBoxLayer;

/// Does on screen, and through the SDK, what the session's models ask for.
class SessionPresenter final : public SessionDelegate {
public:
    void showServerTip(const std::string& tip) override;
    void showHoldOnLayer() override;
    void removeHoldOnLayer() override;
    void enterLoginScene() override;
    void onLoginAccepted() override;
    void pay(const Payment& payment) override;

private:
    engine::Weak<engine::Node> reconnectLayer_;
    /// Oldest first.
    std::vector<engine::Weak<MessageBoxLayer>> serverTips_;
};

}  // namespace game
