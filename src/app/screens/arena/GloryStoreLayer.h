#pragma once

#include <cstdint>

#include "app/data/arena/GloryGoods.h"
#include "app/screens/arena/PvpListPanel.h"
#include "engine/scene/Node.h"

namespace game {

class MessageBoxLayer;

/// Exchanges glory for goods, within the player's tier and each good's daily limit.
class GloryStoreLayer : public PvpListPanel {
public:
    GloryStoreLayer();

private:
    void onEnter() override;
    void requestData() override;
    void toast(std::string_view text) override;

    void drawGoods();
    void drawRow(engine::Node& row, const GloryGood& good);
    void exchange(const db::JjcShopRow& good);
    void onBought();

    MessageBoxLayer& msgBox_;
    int curExchangeId_ = 0;
};

}  // namespace game
