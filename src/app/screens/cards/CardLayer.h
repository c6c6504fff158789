#pragma once

#include "app/data/cards/PlayerCard.h"
#include "engine/scene/Node.h"

namespace game {

using namespace engine;

/// The tile of an owned card in a picker, as the card was when it was built. Every overlay starts hidden.
/// It is anchored at its lower left corner; its picture reaches 27 points above its box and 62 below.
class CardLayer : public Node {
public:
    static constexpr Size kSize{101, 266};

    explicit CardLayer(CardPtr card);

    const CardPtr& cardInfo() const { return cardInfo_; }
    /// A hidden picture, for the tutorial to highlight.
    Node& guidePic() { return *guidePic_; }
    /// An empty node over the whole tile.
    Node& getTouchLayer() { return *touch_; }
    /// To be shown while a finger rests on the tile.
    Node& getBlackMask() { return *mask_; }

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
    Node* guidePic_ = nullptr;
    Node* cardBorder_ = nullptr;
    Node* lvBg_ = nullptr;
    Weak<Node> infoBg_;
    Node* alreadyExistInTeamIcon_ = nullptr;
    Node* cardAlreadyOnTeamIcon_ = nullptr;
    Node* detailPanel_ = nullptr;
    Node* mask_ = nullptr;
    Node* touch_ = nullptr;
};

}  // namespace game
