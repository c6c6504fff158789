#pragma once

#include "app/screens/cards/picker/CardSelLayer.h"

namespace game {

/// Picks the card to strengthen, from a page for each team or from a fifth page with all cards.
class CardStrenSelLayer : public CardSelLayer {
public:
    using CallBack = std::function<void(Wid wid)>;

    /// `addMaterialButton` is what the tutorial lights after the pick.
    explicit CardStrenSelLayer(CallBack cardSelCallBack, GuideEntry addMaterialButton = {});

protected:
    void onEntered() override;
    void initUI() override;
    void addBackKeyPadEvent() override;
    void decorate(CardLayer& tile) override;
    void setCardTouchFunc(CardLayer& tile) override;

private:
    void initPageView();
    void pageCheckBoxSelected(int page);
    std::unique_ptr<engine::Node> createStrenTargetSelCard(const CardPtr& card, bool isLeader);
    void attachPick(engine::Node& area, const CardPtr& card, engine::Node* mask);
    void pick(Wid wid);

    CallBack cardSelCallBack_;
};

}  // namespace game
