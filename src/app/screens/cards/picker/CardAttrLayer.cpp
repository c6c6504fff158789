/*
 * Turns the shared picker into a viewer by replacing its title, its tile marks and its tap, which
 * opens the card's detail and reports nothing.
 */
#include "app/screens/cards/picker/CardAttrLayer.h"

#include "app/screens/cards/CardDetailLayer.h"
#include "app/screens/cards/CardLayer.h"
#include "app/screens/cards/picker/CardGesture.h"
#include "engine/ui/TableView.h"

namespace game {

void CardAttrLayer::initUI() {
    CardSelLayer::initUI();
    setTitle("武將一覽");
}

// Leaves out the team marks that CardSelLayer::decorate would add.
void CardAttrLayer::decorate(CardLayer& tile) {
    if (showsDetail()) tile.showCardDetailView();
}

void CardAttrLayer::setCardTouchFunc(CardLayer& tile) {
    attachGesture(tile.getTouchLayer(), {.onTap = [card = tile.cardInfo()] { CardDetailLayer::open(card); },
                                         .mask = &tile.getBlackMask(),
                                         .list = tableView()});
}

}  // namespace game
