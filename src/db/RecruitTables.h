#pragma once

#include "db/Table.h"

namespace db {

/// One card of a recruit pool, keyed by a running index.
struct CardAwardDef : Row {
    int id = number("id");      ///< card id
    int type = number("type");  ///< pool 1-5
};

/// A card that a player's n-th diamond recruit may be sure to give, keyed by a running index.
struct CardSpAwardDef : Row {
    int id = number("id");      ///< card id
    int type = number("type");  ///< the count n
};

extern const Table<CardAwardDef> cardAwardDef;
extern const Table<CardSpAwardDef> cardSpAwardDef;
extern const Table<EmptyRow> cardsearchDef;

}  // namespace db
