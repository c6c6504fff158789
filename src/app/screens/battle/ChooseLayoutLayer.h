#pragma once

#include <functional>

#include "engine/scene/Armature.h"
#include "engine/ui/Layout.h"

namespace game {

/// The choice of a formation before a fight. It removes itself when the first choice to finish leaving has been
/// reported.
class ChooseLayoutLayer : public engine::Layout {
public:
    struct Style {
        int z;
        bool disablesPickedButton;
        double fadeOutTime;
    };

    /// The callback gets the formation, 1 to 5.
    ChooseLayoutLayer(const Style& style, std::function<void(int)> onFormation);

    /// Shows the fast fight's button, which needs a scroll.
    void offerFastFight(engine::Callback onFastFight);

private:
    void pick(engine::Node& button, std::string_view movement);
    void leave(double wait, engine::Callback action);
    void fadeControls();

    Style style_;
    std::function<void(int)> onFormation_;
    engine::Node& fastFightBtn_;
    engine::Node& panelBlack_;
    engine::Armature* layoutEffectArmature_;
};

}  // namespace game
