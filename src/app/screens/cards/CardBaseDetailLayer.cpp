/*
 * Fills the showcase's figures from the card table when it is built, with no player data involved.
 * An id without a row leaves the figures unset.
 */
#include "app/screens/cards/CardBaseDetailLayer.h"

#include <fmt/format.h>

namespace game {
namespace {

/// "15.5%", "8%"
std::string exactPercent(int value, double perPercent) {
    // Ten significant digits without trailing zeros: 1550 at 100 per percent gives "15.5%", 800
    // gives "8%".
    return fmt::format("{:.10g}%", value / perPercent);
}

}  // namespace

CardBaseDetailLayer::CardBaseDetailLayer(int cardId)
    : CardShowcase(cardId, {.layout = "Json/CardDetail/CardBaseDetail.json", .raiderAngle = 305, .sounds = false}) {
    const auto* kind = db::cardDef.find(cardId);
    if (!kind) return;
    using std::to_string;
    setFigures({to_string(kind->hp), to_string(kind->phy), to_string(kind->sp), to_string(kind->des),
                to_string(kind->inv), exactPercent(kind->cut, 100), to_string(kind->hit), to_string(kind->miss),
                exactPercent(kind->lucky, 100), exactPercent(kind->chase, 10), exactPercent(kind->crit, 10)});
}

}  // namespace game
