#pragma once

#include "app/data/Model.h"
#include "app/data/cards/CardManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "support/play/PlayTest.h"

namespace game {

/// The veteran at home, with whatever a test shows lying over the hub.
class CardScreenTest : public PlayTest {
protected:
    /// The veteran's leader, 趙雲: three stars, three arm slots, and three comments on the service.
    static constexpr Wid kLeader = 1;
    static constexpr int kLeaderId = 492;

    void SetUp() override { play("login veteran"); }

    static CardPtr card(Wid wid) { return mainPlayer().getCardManager().getCardByWid(wid); }

    template <class Widget, class... Args>
    static Widget& show(Args&&... args) {
        return runningScene().addAt<Widget>(100, std::forward<Args>(args)...);
    }
};

}  // namespace game
