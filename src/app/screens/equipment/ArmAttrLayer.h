#pragma once

#include "app/screens/cards/AttrDetailLayer.h"

namespace game {

/// The popup with the name and bonuses of a kind of arm. It hangs down and to the right from its place, as far as
/// the screen allows, until the next tap anywhere; that tap does nothing else.
class ArmAttrLayer : public AttrDetailLayer {
public:
    /// For the icon that it is added to.
    static constexpr int kZ = 100;

    explicit ArmAttrLayer(int armId);
    /// Places it, added elsewhere, at the icon's corner, and keeps it within what shows of the icon's list.
    void hangFrom(const engine::Node& icon);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void fitLines(int count);
    void keepOnScreen();

    engine::Weak<engine::Node> catcher_;
    /// The lowest line of the icon's list, when it hangs from an icon that is not its parent.
    float floor_ = 0;
};

}  // namespace game
