#pragma once

#include "app/screens/arena/PvpPanel.h"
#include "engine/scene/Node.h"

namespace engine {
class ListView;
}

namespace game {

/// A page with a list of rows under the buttons that lead to the rank list, the store and home.
class PvpListPanel : public PvpPanel {
protected:
    /// The rows start hidden.
    PvpListPanel(std::string_view layoutPath, std::string_view rowPath, int rowCount);

    std::vector<engine::Node*> rows() const;

private:
    void moveIn() override;

    engine::ListView& list_;
};

}  // namespace game
