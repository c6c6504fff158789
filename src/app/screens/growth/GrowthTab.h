#pragma once

#include <string_view>

#include "app/data/growth/GrowthRequests.h"
#include "engine/ui/Layout.h"

namespace game {

class CardManager;

/// A tab of the growth screen, which works on one chosen card.
class GrowthTab : public engine::Layout {
protected:
    using engine::Layout::Layout;

    static CardManager& cardManager();
    static GrowthRequests requests();
    static void toast(std::string_view text);

    void choose(Wid wid) { curSelWid_ = wid; }
    /// Null while none is chosen, and once another tab has used her up.
    CardPtr chosenCard() const;
    /// The same, but asks the player to choose when there is none.
    CardPtr requireCard() const;

    /// Shows her on "CardName" and "Panel_Role", which slides in.
    void slideInRole(const PlayerCard& card, engine::Vec2 from, engine::Vec2 to);

private:
    Wid curSelWid_ = 0;
};

}  // namespace game
