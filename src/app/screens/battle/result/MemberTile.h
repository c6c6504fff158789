#pragma once

#include "app/data/cards/PlayerCard.h"
#include "engine/ui/Layout.h"

namespace game {

/// One card of the team on the award screen: what she gained, and how far she is through her level.
class MemberTile : public engine::Layout {
public:
    MemberTile(const PlayerCard& card, int gainedExp, bool isLeader, bool isMvp);

    /// Sets the marks and begins to count.
    void start();
    /// Shows the final values, and counts no more.
    void finish();

private:
    void count(double seconds);
    void showBar(double percent);
    /// Gives the mark that rises, if the tile has one.
    engine::Node* setMarks();

    int gainedExp_;
    int wholePercent_;
    double percent_;
    bool isLeader_;
    bool isMvp_;
    engine::Vec2 mvpMarkEnd_;
    bool finished_ = false;
    engine::Ticket counting_;
};

}  // namespace game
