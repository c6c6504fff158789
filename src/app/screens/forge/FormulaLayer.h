#pragma once

#include "app/data/forge/ForgeMgr.h"
#include "app/shell/widgets/TabGroup.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Subscription.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"

namespace game {

/// The recipe list: who made which arm from what, a tab for each star.
class FormulaLayer : public engine::Layout {
public:
    FormulaLayer(ForgeMgr& forge, engine::Callback onBack);

private:
    void showStar(int star);
    void addRow(const ForgeRecipe& recipe, int position);
    void apply(const StuffList& stuffs);

    ForgeMgr& forge_;
    engine::ListView& list_;
    TabGroup tabs_;
    engine::Ticket filling_;
};

}  // namespace game
