/*
 * A purchase dialog for points or a higher maximum. Each change of kind or count redraws amount
 * and price, and buying checks the diamonds before it sends the request that fits the chosen tab.
 */
#include "app/screens/explore/InforBuyLayer.h"

#include "app/data/explore/ExploreManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/data/login/MoneyType.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/widgets/Buttons.h"
#include "config/MessageTips.h"
#include "engine/scene/Action.h"
#include "engine/scene/Label.h"

namespace game {

using namespace engine;

namespace {

constexpr double kOpeningStep = 0.15;

}  // namespace

InforBuyLayer::InforBuyLayer()
    : Layout("Json/Explore/InforBuy.json"),
      kinds_(*this, {"tsValCheckBtn", "tsMaxCheckBtn"}, [this](int) { setGoodsInfoByTimes(); }) {
    onButton(get("addOneBtn"), [this] { changeTimes(1); });
    onButton(get("addTenBtn"), [this] { changeTimes(10); });
    onButton(get("minusOneBtn"), [this] { changeTimes(-1); });
    onButton(get("buyBtn"), [this] { inforBuy(); });
    onButton(get("cancelBtn"), [this] { hide(); });
    setDefaultState();
}

void InforBuyLayer::setDefaultState() {
    show();
    buyTimes_ = 1;
    kinds_.select(0);
    // Needed besides the selection, as the count has changed even if the first tab was already
    // chosen.
    setGoodsInfoByTimes();
    get("BuyFloor").setScaleY(0).runSequence({act::fadeIn(kOpeningStep), act::scaleTo(kOpeningStep, 1)});
}

void InforBuyLayer::changeTimes(int change) {
    // Never below one unit: minus one at 1 stays at 1.
    buyTimes_ = std::max(buyTimes_ + change, 1);
    setGoodsInfoByTimes();
}

void InforBuyLayer::setGoodsInfoByTimes() {
    // Shows points, while the requests in inforBuy carry units.
    label("buyNum").setText(buyTimes_ * kPointsPerUnit);
    label("useDiamond").setText(useDiamondNum());
}

void InforBuyLayer::inforBuy() {
    if (const auto refusal = mainPlayer().record().refusalToPay(MoneyType::kDiamond, useDiamondNum()))
        return runningScene().showMessageBox(*refusal);
    ExploreManager& explore = mainPlayer().getExploreManager();
    curBuyType() == BUY_TYPE::TSVAL ? explore.addTsValReq(buyTimes_) : explore.addMaxTsReq(buyTimes_);
    // Closes without waiting for the answer. A refusal returns earlier and leaves the dialog open,
    // so the count can be lowered.
    hide();
}

}  // namespace game
