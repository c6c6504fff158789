/*
 * Gives list pages a fixed set of hidden rows and a staggered entrance. A subclass fills and shows
 * the rows when its data comes, and the list opens them one after another each time the page moves
 * in.
 */
#include "app/screens/arena/PvpListPanel.h"

#include "app/screens/arena/PvpLayer.h"
#include "app/shell/widgets/Buttons.h"
#include "app/shell/widgets/Motions.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"

namespace game {

using namespace engine;

namespace {

constexpr double kFirstRowDelay = 0.5;
constexpr double kRowInterval = 0.15;

}  // namespace

PvpListPanel::PvpListPanel(std::string_view layoutPath, std::string_view rowPath, int rowCount)
    : PvpPanel(layoutPath), list_(get<ListView>("ListView")) {
    onButton(get("rankBtn"), [this] { openRankList(); });
    onButton(get("shopBtn"), [this] { arenaLayer().showGloryStoreLayer(); });
    onButton(get("mainBtn"), [this] { arenaLayer().showMainLayer(); });
    list_.setItemModel(rowPath);
    for (int row = 0; row < rowCount; ++row) list_.addItem().hide();
}

std::vector<Node*> PvpListPanel::rows() const {
    return list_.items();
}

void PvpListPanel::moveIn() {
    PvpPanel::moveIn();
    list_.scrollToStart();
    double delay = kFirstRowDelay;
    for (Node* row : rows()) {
        Node& plate = row->get("bg");
        // The page can come in again before the last entrance has ended, so the old motion has to
        // go first.
        plate.stopAllActions();
        // The plates open at 0.5, 0.65, 0.8 seconds and so on. Hidden rows take their turn too.
        springOpen(plate, delay);
        delay += kRowInterval;
    }
}

}  // namespace game
