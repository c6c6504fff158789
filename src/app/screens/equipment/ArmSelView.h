#pragma once

#include <functional>
#include <vector>

#include "app/data/equipment/Arm.h"
#include "app/shell/GameScene.h"

namespace engine {
class TableView;
}

namespace game {

/// The view in which the player picks an arm of the bag. It shows the bag as it was when the list was last built.
class ArmSelView : public GameScene {
public:
    using CallBack = std::function<void(Wid armWid)>;

    /// The callback runs at most once, just before the view pops itself.
    explicit ArmSelView(CallBack callback);

protected:
    void onEnter() override;

private:
    /// Lists the arms of an `ArmType`, or all of them.
    void showArms(int filter);
    void pick(Wid armWid);

    CallBack callback_;
    std::vector<Arm> arms_;
    engine::TableView* tableView_ = nullptr;
    engine::Weak<engine::Node> uiToolBar_;
};

}  // namespace game
