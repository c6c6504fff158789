#pragma once

#include "app/data/cards/PlayerCard.h"
#include "engine/scene/Node.h"

namespace game {

/// The tile of an owned card in a picker, as the card was when it was built. Every overlay starts hidden.
/// It is anchored at its lower left corner; its picture reaches 27 points above its box and 62 below.
class CardLayer : public engine::Node {
public:
    static constexpr engine::Size kSize{101, 266};

    explicit CardLayer(CardPtr card);

    const CardPtr& cardInfo() const { return cardInfo_; }
    /// A hidden picture, for the tutorial to highlight.
    engine::Node& guidePic() { return *guidePic_; }
    /// An empty node over the whole tile.
    engine::Node& getTouchLayer() { return *touch_; }
    /// To be shown while a finger rests on the tile.
    engine::Node& getBlackMask() { return *mask_; }

    /// Adds the mark of the card's team, if that is one of the campaign's four.
    void showTeamIndexIcon();
    /// The shade that says that the team holds this character already.
    void showTeamAlreadyExistIcon() { alreadyExistInTeamIcon_->show(); }
    void hideTeamAlreadyOnTeamIcon() { alreadyExistInTeamIcon_->hide(); }
    /// The shade that says that this very card is on the team.
    void showAlreadyOnTeamIcon() { cardAlreadyOnTeamIcon_->show(); }
    void hideAlreadyOnTeamIcon() { cardAlreadyOnTeamIcon_->hide(); }

    /// Force, intellect and defence.
    void showBaseDetailView();
    void showCardDetailView() { showBaseDetailView(); }
    /// The strengthen experience that the card gives as material.
    void showGetExpDetailView();
    void hideDetailView() { detailPanel_->hide(); }

    /// Adds the plate with the three strengthen levels.
    void showStrenInfo();
    /// Swaps the name panel for a plate with the price and time of a cure, which reaches 215 points below the box,
    /// and moves the tile up. Place the tile first.
    void showCureCostInfo();

private:
    void addPortrait();
    void addLevel();
    void addInfoPanel();
    void addStars();
    void addOverlays();
    void showDetail(int wuli, int zhili, int fangyu);

    CardPtr cardInfo_;
    engine::Node* guidePic_ = nullptr;
    engine::Node* cardBorder_ = nullptr;
    engine::Node* lvBg_ = nullptr;
    engine::Weak<engine::Node> infoBg_;
    engine::Node* alreadyExistInTeamIcon_ = nullptr;
    engine::Node* cardAlreadyOnTeamIcon_ = nullptr;
    engine::Node* detailPanel_ = nullptr;
    engine::Node* mask_ = nullptr;
    engine::Node* touch_ = nullptr;
};

}  // namespace game
