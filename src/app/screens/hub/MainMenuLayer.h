#pragma once

#include <array>

#include "app/shell/LayerManager.h"
#include "app/shell/widgets/Buttons.h"
#include "engine/scene/Layer.h"
#include "engine/ui/CheckBox.h"

namespace game {

/// No menu scene: the toolbar with the status bar. The hub has one, and so do the scenes that keep the tabs in view.
class MainMenuLayer : public engine::Layer, public engine::EventSource {
public:
    /// A tab was tapped; its target opens next.
    static constexpr engine::Event<> kLayerChange{"layerChange"};

    MainMenuLayer();

    /// While the home screen's fight panel is open the Manor tab hides and the Home tab closes the panel.
    void onAttackPanelOpened();
    /// A tapped tab lights ahead of its layer. This corrects it when another layer came instead and announced nothing.
    void followHubState();

protected:
    void onEnter() override;

private:
    struct Tab {
        engine::CheckBox* box = nullptr;
        engine::Ticket unlocking;
    };

    Tab& tab(HubState state) { return btnGroup_.at(static_cast<size_t>(state) - 1); }
    void onTabTapped(HubState state);
    void onToolBarBtnSelected(HubState lit);
    void onButtonSelected(HubState state);
    void onToolBarUpdate();
    void setTips();

    std::array<Tab, 7> btnGroup_;
    HubState lit_ = HubState::CLEAR;
    TapThrottle tabThrottle_{1};
    engine::Node* cureRed_ = nullptr;
    engine::Node* taskRed_ = nullptr;
};

}  // namespace game
