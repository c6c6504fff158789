#include "devserver/features/shop/Pools.h"

#include "db/CardTables.h"
#include "db/RecruitTables.h"
#include "devserver/Refusal.h"

namespace devserver {

// Goes through the award table for the pool and looks up each quality in the card table; without a
// match the list is empty.
std::vector<int> cardsOf(Pool pool, int quality) {
    std::vector<int> cards;
    for (const db::CardAwardDef& entry : db::cardAwardDef) {
        if (entry.type == static_cast<int>(pool) && rowOf(db::cardDef, entry.id).quality == quality) {
            cards.push_back(entry.id);
        }
    }
    return cards;
}

}  // namespace devserver
