#pragma once

#include "app/data/shop/CardScoreManager.h"
#include "app/shell/AnimatedLayer.h"
#include "engine/scene/Node.h"

namespace game {

class ConfirmBoxLayer;
class MessageBoxLayer;

/// The card-score shop: six cards on offer, of which the player chooses one to exchange. Slots count from 1.
class CardScoreLayer : public AnimatedLayer {
public:
    CardScoreLayer();

protected:
    void onEnter() override;
    void onEntered() override;

private:
    static constexpr int kNoChoice = 0;

    engine::Node& slot(int number);
    void showScore();
    void setCards();
    void showOffer(int number, const CardScoreManager::Offer& offer);
    void selCurCard(int number);
    void exchangeCard();
    void refreshCard();

    CardScoreManager shop_;
    MessageBoxLayer& toast_;
    ConfirmBoxLayer& confirmBox_;
    int choice_ = kNoChoice;
};

}  // namespace game
