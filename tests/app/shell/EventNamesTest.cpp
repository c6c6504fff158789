// The catalogue of event names that features share: each is declared beside its dispatcher, and the names that
// nothing dispatches are reserved in one header, so that no new event takes one of them.

#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <string>

#include "app/data/campaign/LevelManager.h"
#include "app/data/cards/CardManager.h"
#include "app/data/equipment/ArmManager.h"
#include "app/data/login/MainPlayer.h"
#include "app/data/manor/Manor.h"
#include "app/data/rewards/GiftDataManager.h"
#include "app/data/rewards/MissionManager.h"
#include "app/data/rewards/SevenDayData.h"
#include "app/data/shop/MonthCardData.h"
#include "app/data/shop/ShopData.h"
#include "app/screens/battle/cards/BaseRoleLayer.h"
#include "app/shell/BackKeyPadEventManager.h"
#include "config/EventCodes.h"

namespace game {
namespace {

// Two names that differ only in case count as a clash here. The list is kept by hand, so a new
// shared event is checked only once its name is added to it.
TEST(EventNames, AreDistinctRegardlessOfCase) {
    const std::vector<std::string_view> names{
        EVENT_CODE::KEYPAD_FRAME_EXIT.name, EVENT_CODE::UPDATELEVELSEL.name,  EVENT_CODE::GIFT_INFO.name,
        EVENT_CODE::UPDATETASK.name,        EVENT_CODE::SEVENDAY.name,        EVENT_CODE::REMOVECARD.name,
        EVENT_CODE::UPDATECARD.name,        EVENT_CODE::UPDATETEAM.name,      EVENT_CODE::UPDATECARDBOOK.name,
        EVENT_CODE::UPDATESTREN.name,       EVENT_CODE::UPDATECURE.name,      EVENT_CODE::UPDATESTUNT.name,
        EVENT_CODE::UPDATETRAIN.name,       EVENT_CODE::UPDATESKILL.name,     EVENT_CODE::UPDATEROLE.name,
        EVENT_CODE::TILIOPTIONRES.name,     EVENT_CODE::CAMPSELECT.name,      EVENT_CODE::LOGINPROESS.name,
        EVENT_CODE::ONENTERWORLD.name,      EVENT_CODE::SHOP_UPDATE.name,     EVENT_CODE::UPDATE_MONTH_CARD.name,
        EVENT_CODE::MANOR_UPDATE.name,      EVENT_CODE::UPDATEARM.name,       EVENT_CODE::CHGARM.name,
        EVENT_CODE::ONPLOTHITEND.name,      EVENT_CODE::ONPHYHITEND.name,     EVENT_CODE::LOADING_FINISH.name,
        EVENT_CODE::LOGINFINISH.name,       EVENT_CODE::ONENTERATKREADY.name, EVENT_CODE::SELECTCARD.name,
        EVENT_CODE::SHOWACTIVIEW.name,      EVENT_CODE::UPDATELOTTERY.name,   EVENT_CODE::UPDATEMALL.name,
        EVENT_CODE::UPDATESECTIONSEL.name,  EVENT_CODE::UPDATESIGNIN.name,    EVENT_CODE::UPDATESTRENCHG.name,
        EVENT_CODE::UPDATE_LV_UP.name,      EVENT_CODE::UPDATEEVOLVE.name};
    // An entry that is added or dropped changes this count, so the number has to be changed
    // together with the list.
    EXPECT_EQ(names.size(), 38u);
    // Holds the lower-case form of each name met so far.
    std::set<std::string> folded;
    for (const std::string_view name : names) {
        // A string_view cannot be written through, so the name is copied before it is folded in
        // place.
        std::string lower(name);
        // The parameter is an unsigned char because std::tolower is undefined for negative values
        // other than EOF, which a plain char may hold.
        std::ranges::transform(lower, lower.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // The insert reports false when the folded name is already in the set: "Sel" and then
        // "SEL" both fold to "sel", and the second fails. The message gives the name as it is
        // spelled, and the loop goes on, so one run shows every clash.
        EXPECT_TRUE(folded.insert(lower).second) << name;
    }
}

}  // namespace
}  // namespace game
