#pragma once

namespace game {

/// What the task board asks of the hub's growth layer.
class GrowthTabs {
public:
    /// Selects the tab of that tag, and marks its check box.
    virtual void editTypeCheckBoxSelected(int tag) = 0;

protected:
    ~GrowthTabs() = default;
};

}  // namespace game
