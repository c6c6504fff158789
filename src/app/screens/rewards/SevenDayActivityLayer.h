#pragma once

#include <optional>

#include "app/data/rewards/SevenDayData.h"
#include "app/shell/BaseLayer.h"
#include "app/shell/widgets/SecondTicker.h"
#include "app/shell/widgets/TabGroup.h"
#include "engine/ui/ListView.h"

namespace game {

class ConfirmBoxLayer;
class MessageBoxLayer;

/// The first three are the `giftType` of the tasks that they list.
enum class SevenDayTab { EVERYDAY = 1, LEVEL, WEAPON, DISCOUNT };

/// The seven-day activity: three tabs of tasks and a discount page, each by day.
class SevenDayActivityLayer : public BaseLayer {
public:
    SevenDayActivityLayer();

protected:
    void onEnter() override;

private:
    void onTabTapped(SevenDayTab tab);
    void onDayTapped(int day);
    void checkboxSelected(SevenDayTab tab, std::optional<int> day = {});
    void dayCheckBoxSelected(int day);
    void initDayCheckBoxs();
    void setThirdCheckBoxImg(int day, bool on);
    void checkGiftReadyTips(SevenDayTab tab, int day);
    void setTabDot(SevenDayTab tab, bool shown);

    void pushListItem(const db::RegTaskDef& task);
    void showDiscountShop(std::optional<int> day);
    void buyOffer(int day, int price);
    void updateCountdown();
    void updateGiftLists(const SevenDayChange& change);

    SevenDayData& data_;
    engine::ListView& list_;
    ConfirmBoxLayer& confirmBox_;
    MessageBoxLayer& toast_;
    TabGroup tabs_;
    TabGroup dayTabs_;
    int curSelDay_ = 1;
    int curDay_ = 1;
    SevenDayTab curGiftSelType_ = SevenDayTab::EVERYDAY;
    /// The time left, which the label shows to the minute.
    SecondTicker countdown_;
};

}  // namespace game
