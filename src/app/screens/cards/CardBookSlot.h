#pragma once

#include <functional>
#include <optional>

#include "app/data/cards/CardManager.h"
#include "engine/scene/Node.h"

namespace game {

/// One numbered place of the card book. A collected card's slot has her id as its tag.
class CardBookSlot : public engine::Node {
public:
    static constexpr engine::Size kSize{96, 286};

    enum class State {
        CARD = 1,  ///< collected: in colour
        OPEN,      ///< not collected yet: grey
        CLOSE,     ///< no card has this number
    };

    /// `onPicked` gets the id of a collected card that was tapped.
    CardBookSlot(int number, std::optional<BookEntry> entry, std::function<void(int cardId)> onPicked);

private:
    void drawCard(const db::CardDef& kind, State state);
    void listenForTaps(engine::Callback onTapped);

    bool moved_ = false;
};

}  // namespace game
