/*
 * Joins a tap on a tile to cardSelResponse, with the wid copied when the tile is wired rather than
 * read at the tap.
 */
#include "app/screens/cards/picker/SingleCardSelLayer.h"

#include "app/screens/cards/CardLayer.h"
#include "app/screens/cards/picker/CardGesture.h"
#include "engine/ui/TableView.h"

namespace game {

void SingleCardSelLayer::setCardTouchFunc(CardLayer& tile) {
    attachGesture(tile.getTouchLayer(),
                  {.onTap = [this, wid = tile.cardInfo()->getWid()] { cardSelResponse(wid); }, .list = tableView()});
}

}  // namespace game
