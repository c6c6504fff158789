#pragma once

#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

/// The popup with the name and bonuses of a kind of arm. It hangs down and to the right from its place, as far as
/// the screen allows, until the next tap anywhere; that tap does nothing else.
class ArmAttrLayer : public Layout {
public:
    /// For the icon that it is added to.
    static constexpr int kZ = 100;

    explicit ArmAttrLayer(int armId);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void fitLines(int count);
    void keepOnScreen();

    Weak<Node> catcher_;
};

}  // namespace game
