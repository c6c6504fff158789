/*
 * Shows the tasks or the discount offer of one day of the activity. Taps and SEVENDAY events both
 * end in checkboxSelected, which sets the tab and redraws the page from data_. curGiftSelType_ and
 * curSelDay_ hold what the player is looking at, while curDay_ is the activity's own day and
 * bounds the days that can be tapped. Claims and purchases are only sent from here; the page
 * changes when the answer arrives as an event.
 */
#include "app/screens/rewards/SevenDayActivityLayer.h"

#include <fmt/format.h>

#include "app/data/login/MainPlayer.h"
#include "app/data/login/MoneyType.h"
#include "app/screens/rewards/RewardWidgets.h"
#include "app/shell/Globals.h"
#include "app/shell/GrayFilter.h"
#include "app/shell/LayerManager.h"
#include "app/shell/dialogs/ConfirmBoxLayer.h"
#include "app/shell/dialogs/MessageBoxLayer.h"
#include "app/shell/widgets/Buttons.h"
#include "config/Message.h"
#include "config/MessageTips.h"
#include "db/CampaignTables.h"
#include "db/TaskTables.h"
#include "engine/base/Text.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace game {

using namespace engine;

namespace {

using enum SevenDayTab;

constexpr int kDays = 7;
constexpr int kBoxZ = 200;
constexpr float kDotLow = 0.8f;
// The original price is worked out, not read from the table: an offer at 100 diamonds shows 300.
constexpr int kFullPriceFactor = 3;

constexpr IconScales kRewardIcon{.tile = 0.8f, .arm = 0.2f};
constexpr IconScales kGoodsIcon{.tile = 1.3f, .arm = 0.4f};
constexpr ClaimWidgets kClaimWidgets{"Button_Get", "Image_NotFinish", "Image_Finish"};
constexpr TextList<kDays> kThirdTabTitles{{"shenbin", "jingji", "tansuo", "teji", "jingji", "tupo", "jingji"}};

// Tab values start at 1 and TabGroup indices at 0: EVERYDAY is 0, DISCOUNT is 3. The names given
// to tabs_ must keep the enum's order.
int indexOf(SevenDayTab tab) {
    return static_cast<int>(tab) - 1;
}

std::vector<std::string> dayTabNames() {
    std::vector<std::string> names;
    for (int day = 1; day <= kDays; ++day) names.push_back(formatText("CheckBox_Day%d", day));
    return names;
}

/// On the campaign's tab the target, and the value with it, are sections.
std::string progressText(const db::RegTaskDef& task, int value) {
    // A LEVEL task whose needNum is no section falls back to plain numbers, as other tasks do: 3
    // of 5 gives the description followed by (3/5).
    const auto* target = task.giftType == static_cast<int>(LEVEL) ? db::sectionDef.find(task.needNum) : nullptr;
    const auto* reached = target ? db::sectionDef.find(value) : nullptr;
    return fmt::format("{}({}/{})", task.desc, reached ? reached->desc : std::to_string(value),
                       target ? target->desc : std::to_string(task.needNum));
}

}  // namespace

SevenDayActivityLayer::SevenDayActivityLayer()
    : BaseLayer(HubState::CLEAR),
      data_(mainPlayer().getSevenDayGiftData()),
      list_(add<Layout>("Json/SevenDayActivity/SevenDayActivity.json").get<ListView>("ListView_Gifts")),
      confirmBox_(addAt<ConfirmBoxLayer>(kBoxZ)),
      toast_(addAt<MessageBoxLayer>(kBoxZ)),
      tabs_(*this, {"CheckBox_EveryDayGift", "CheckBox_LevelGift", "CheckBox_WeaponGift", "CheckBox_Discount"},
            [this](int index) { onTabTapped(static_cast<SevenDayTab>(index + 1)); }),
      dayTabs_(*this, dayTabNames(), [this](int index) { onDayTapped(index + 1); }) {
    confirmBox_.hideConfirmBoxLayer();
    tabs_.allowReselecting();
    dayTabs_.allowReselecting();
    onButton(get("Button_Discount2"), [this] { checkboxSelected(DISCOUNT); });
    countdown_.start(*this, [this] { updateCountdown(); });

    dayCheckBoxSelected(data_.getCurDay());
    // curDay_ is still 1 here, so day 1 alone can be tapped until the first SEVENDAY event brings
    // the activity's day.
    initDayCheckBoxs();
    checkboxSelected(EVERYDAY, data_.getCurDay());
}

void SevenDayActivityLayer::onEnter() {
    BaseLayer::onEnter();
    whileEntered(data_.addEventListener(EVENT_CODE::SEVENDAY,
                                        [this](const SevenDayChange& change) { updateGiftLists(change); }));
    // Asked for after the listener is in place, so that the answer finds it.
    data_.giftsInfoReq();
}

// Without a day the discount page shows the offer of curDay_; passing curSelDay_ keeps it on the
// day that the player picked.
void SevenDayActivityLayer::onTabTapped(SevenDayTab tab) {
    checkboxSelected(tab, tab == WEAPON || tab == DISCOUNT ? std::optional(curSelDay_) : std::nullopt);
}

// The day is selected first because checkboxSelected lists the tasks of curSelDay_, not of the day
// passed to it.
void SevenDayActivityLayer::onDayTapped(int day) {
    dayCheckBoxSelected(day);
    checkboxSelected(curGiftSelType_, day);
}

void SevenDayActivityLayer::initDayCheckBoxs() {
    for (int day = 1; day <= kDays; ++day) {
        CheckBox& tab = dayTabs_.at(day - 1);
        const bool hasCome = day <= curDay_;
        tab.setTouchEnabled(hasCome);
        hasCome ? GrayFilter::setWidgetColorBack(tab) : GrayFilter::setWidgetGray(tab);
    }
}

// Redraws the dots of all seven days for the current tab and then moves the selection. On the
// discount tab a dot means an offer that has come and is not bought: on day 3 with day 1 bought,
// days 2 and 3 have one.
void SevenDayActivityLayer::dayCheckBoxSelected(int selected) {
    for (int day = 1; day <= kDays; ++day) {
        const bool waiting = curGiftSelType_ == DISCOUNT ? day <= curDay_ && !data_.isGiftAlreadyBuy(day)
                                                         : data_.isTypeGetable(static_cast<int>(curGiftSelType_), day);
        dayTabs_.at(day - 1).get("Image_Tips").setVisible(waiting);
    }
    // A day past the last counts as day 7. One below 1 leaves curSelDay_ as it was, so that tasks
    // are still listed for a real day.
    selected = std::min(selected, kDays);
    if (selected >= 1) curSelDay_ = selected;
    dayTabs_.select(selected - 1);
}

void SevenDayActivityLayer::checkboxSelected(SevenDayTab tab, std::optional<int> day) {
    // Set before the rest, since dayCheckBoxSelected chooses the meaning of its dots by it.
    curGiftSelType_ = tab;
    tabs_.select(indexOf(tab));
    setThirdCheckBoxImg(curSelDay_, tab == WEAPON && day.has_value());
    for (const SevenDayTab taskTab : {EVERYDAY, WEAPON, LEVEL}) checkGiftReadyTips(taskTab, curSelDay_);
    get("Panel_Discount").setVisible(tab == DISCOUNT);
    list_.setVisible(tab != DISCOUNT);
    // The discount page has no task rows; showDiscountShop sets its dot and its buy button.
    if (tab == DISCOUNT) return showDiscountShop(day);

    dayCheckBoxSelected(curSelDay_);
    list_.removeAllItems();
    for (const db::RegTaskDef* task : data_.getGiftsInfo(static_cast<int>(tab), curSelDay_)) pushListItem(*task);
    setTabDot(DISCOUNT, !day || !data_.isGiftAlreadyBuy(*day));
}

void SevenDayActivityLayer::setThirdCheckBoxImg(int day, bool on) {
    image("CheckBox_WeaponGift/Image_Desc")
        .setTexture(fmt::format("Json/SevenDayActivity/btn_{}{}", kThirdTabTitles[day], on ? "_pre.png" : "_nor.png"));
}

void SevenDayActivityLayer::checkGiftReadyTips(SevenDayTab tab, int day) {
    setTabDot(tab, data_.isTypeGetable(static_cast<int>(tab), day));
}

void SevenDayActivityLayer::setTabDot(SevenDayTab tab, bool shown) {
    setPulsing(tabs_.at(indexOf(tab)).get("Image_Tips"), shown, 1, kDotLow);
}

void SevenDayActivityLayer::pushListItem(const db::RegTaskDef& task) {
    Node& row = list_.addItem().setTag(task.id);
    const auto [state, value] = data_.getGiftStateById(task.id);
    row.label("Label_Tips").setText(progressText(task, value));
    // Any other state leaves the button and the marks as the row's layout has them.
    if (state >= SevenDayTask::kRunning && state <= SevenDayTask::kClaimed) {
        showClaimState(row, kClaimWidgets,
                       claimStateOf(state == SevenDayTask::kClaimable, state == SevenDayTask::kClaimed));
    }
    onButton(row.get("Button_Get"), [this, id = task.id] { data_.giftsAwardReq(id); });

    // Empty rewards use up a number too and hide their slot: with the second of three empty,
    // Image_Item2 is hidden and the third still goes to Image_Item3.
    int number = 0;
    for (const db::Reward& reward : task.rewards) {
        Node& slot = row.get(formatText("Image_Item%d", ++number)).setVisible(!reward.empty());
        createIconByType(slot, reward, kRewardIcon);
        slot.label("Label_ItemName").setText(itemName(reward.kind, reward.id));
        slot.label("BMLabel_Num").setText(formatText("X%d", reward.num));
    }
}

void SevenDayActivityLayer::showDiscountShop(std::optional<int> wanted) {
    // The first hour is day 0, which has no offer.
    const int day = std::clamp(wanted.value_or(curDay_), 1, kDays);
    const db::RegTaskShopDef* offer = db::regTaskShopDef.require(day);
    if (!offer) return;
    label("Label_curPrice").setText(offer->diamond);
    label("Label_oriPrice").setText(offer->diamond * kFullPriceFactor);

    const db::Reward goods = offer->reward();
    createIconByType(get("Image_DiscountItem"), goods, kGoodsIcon);
    label("Label_GoodsName").setText(itemName(goods.kind, goods.id));
    label("Label_DiacountItemNum").setText(formatText("X%d", goods.num));

    const bool forSale = !data_.isGiftAlreadyBuy(day);
    setTabDot(DISCOUNT, forSale);
    onButton(get<Button>("Button_Buy").setEnabled(forSale),
             [this, day, price = offer->diamond] { buyOffer(day, price); });
}

// Checks the diamonds before asking, so a player who can't pay gets the reason as a toast and no
// question. The request goes out from the confirm box's callback, which holds the data and the day
// but not this layer.
void SevenDayActivityLayer::buyOffer(int day, int price) {
    if (const auto refusal = mainPlayer().record().refusalToPay(MoneyType::kDiamond, price))
        return toast_.showText(*refusal);
    confirmBox_.showConfirmMessageBox(formatText(MESSAGE_TIPS::SEVEN_DAY_SHOP_BUY, price),
                                      [&data = data_, day] { data.giftsShopReq(day); });
}

void SevenDayActivityLayer::updateCountdown() {
    const int64_t passed = data_.getPassTime();
    if (passed <= 0) return;
    const auto [days, hours, minutes] = sevenDayTimeLeft(passed);
    label("Label_ActEndTime").setText(formatText(MESSAGE_TIPS::SEVEN_DAY_TIME_TICK, days, hours, minutes));
}

void SevenDayActivityLayer::updateGiftLists(const SevenDayChange& change) {
    curDay_ = std::min(change.day, kDays);
    initDayCheckBoxs();
    // checkboxSelected leaves the day dots alone on the discount page, so a purchase clears its
    // day's dot here.
    if (change.day <= kDays) dayCheckBoxSelected(curSelDay_);
    checkboxSelected(curGiftSelType_);
    if (change.operaType == SevenDayOp::REWARD) toast_.showText(MESSAGE_TIPS::GET_SUCCESS);
    if (change.operaType == SevenDayOp::SHOP) toast_.showText(MESSAGE_TIPS::SHOPITEM_SUCC);
}

}  // namespace game
