#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/data/cards/PlayerCard.h"
#include "app/shell/widgets/TabGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"

namespace game {

/// The four campaign teams, a page of six slots each, with a tab for every page and the totals of the team shown.
/// They are drawn whenever they come on stage, and follow the teams and arms while there. Teams, pages and slots
/// count from 1.
class TeamPages : public engine::Layout {
public:
    static constexpr int kTeams = 4;

    struct Setup {
        std::string_view layout = "Json/GameBaseLayer/TeamEditLayer.json";
        /// The tabs are named this followed by the page's number.
        std::string_view tabs = "CheckBox_0";
        std::function<std::unique_ptr<engine::Node>(const CardPtr& card, bool isLeader)> makeFace;
        /// For a tap on an empty slot; without it such slots have no button.
        engine::Callback onAdd;
        std::function<void(int page)> onTurn;
    };

    explicit TeamPages(Setup setup);

    int curTeamIndex() const { return pageView_.currentPage() + 1; }
    engine::Node& addButton(int team, int slot) { return slotAt(team, slot).get("Button_AddCard"); }

    void hideSlots();
    /// Slides the slots in from the right, and calls back when the first page is in place.
    void playCardMoveInAction(const engine::Callback& onArrived = {});

protected:
    void onEnter() override;

private:
    struct Slot {
        engine::Node* picture;
        engine::Vec2 home;
        engine::Weak<engine::Node> face;
    };

    engine::Node& slotAt(int team, int slot);
    void checkBoxSelected(int page);
    void onTeamUpdate(int team);
    void updateAllPages();
    void updateTeamPage(int team);
    /// The totals of the team shown.
    void updateTeamData();

    Setup setup_;
    engine::PageView& pageView_;
    TabGroup tabs_;
    /// In page order, and within a page in slot order.
    std::vector<Slot> slots_;
};

}  // namespace game
