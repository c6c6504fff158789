#pragma once

#include "app/screens/cards/picker/CardSelLayer.h"

namespace game {

class TeamPages;

/// The lineup editor. A pick becomes a request, and only the server's answer changes a page.
class TeamEditLayer : public engine::Node {
public:
    TeamEditLayer();

    /// The slots are hidden until this brings them in.
    void playCardMoveInAction();

private:
    std::unique_ptr<engine::Node> makeFace(const CardPtr& card, bool isLeader);
    /// Opens the picker for the slot of that card, or with 0 for an empty slot.
    void showCardSelLayer(Wid wid);
    void onChgTeamCard(const CardSelLayer::Result& result);
    void guideToEmptySlot();
    /// The tutorial's entry for a slot of team 1; an empty entry beyond the last.
    GuideEntry addCardEntry(int slot);

    TeamPages& pages_;
};

}  // namespace game
