#pragma once

#include <string>

#include "app/shell/BaseLayer.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Node.h"

namespace engine {
class Layout;
}

namespace game {

/// The hub's home screen, one of its content layers: the leader's portrait, the fight button and the way to every other
/// feature.
class MainLayer : public BaseLayer {
public:
    MainLayer();

    void showAttackLayer();
    engine::Node& attackPanel() { return get("Panel_Attack"); }
    engine::Node& recruitBtn() { return get("Button_Recruit"); }

protected:
    void onEnter() override;
    void onEnterAction() override;

private:
    void addPortrait();
    void addButtons();
    void onPortraitTapped();
    void showRedDots();
    /// Not a mere question: notes `name` as the window last opened from here, and is true when it already was.
    bool isLayerExist(std::string_view name);

    engine::Layout& layout_;
    engine::Node& recruitRed_;
    engine::Node& spiritRed_;
    engine::Node& signInRed_;
    engine::Node& sevenDayRed_;
    std::string curlayerName_;
    bool hasPortrait_ = false;
    engine::Ticket reaction_;
};

}  // namespace game
