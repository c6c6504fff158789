#pragma once

#include "app/screens/cards/CardShowcase.h"

namespace game {

/// The full-screen detail of a kind of card, from the tables alone.
class CardBaseDetailLayer : public CardShowcase {
public:
    explicit CardBaseDetailLayer(int cardId);
};

}  // namespace game
