/*
 * Keeps the wording of messages apart from the code that shows them. A text without placeholders
 * can be shown as it is; one with %d or %s is a pattern, whose arguments must match in number,
 * type and order. The placeholders carry no position numbers, so rewording a text in a way that
 * swaps two of them also means swapping the arguments where it is used. Some prices are written
 * into the text itself and do not follow the game's data.
 */
#pragma once

#include <string_view>

/// Toasts, questions and labels. Placeholders are filled with engine::formatText.
namespace game::MESSAGE_TIPS {

inline constexpr std::string_view ACTIVATE_SUCCESS = "啟動成功！";
inline constexpr std::string_view ACTIVITY_SD = "還未通關，不可以掃蕩";
inline constexpr std::string_view ACTIVITY_SURPLUS = "挑戰次數不足，請稍後再來！";
inline constexpr std::string_view BATTLE_BACK_CONFIRM = "確定要撤退嗎？";
inline constexpr std::string_view BUY_ALREADY = "已經購買過了~";
inline constexpr std::string_view BUY_FUND_TIP = "是否花費%d鑽石購買開服基金？";
// The price is fixed in the wording, unlike that of BUY_FUND_TIP above, so it has to be kept in
// step with what is charged.
inline constexpr std::string_view BUY_MONTH_CARD = "是否花費NT$150購買月卡";
inline constexpr std::string_view BUY_SUCC_TIP = "恭喜你成功購買開服金，一大波獎勵即將到來！";
inline constexpr std::string_view CARD_LV_NOT_ENOUGH = "卡片等級不足";
inline constexpr std::string_view CARD_MORE_THAN_LIMIT = "卡片數量已滿，請通過強化消耗卡牌後再出擊吧。";
inline constexpr std::string_view CARD_NOT_CONTAIN_MORE = "卡片數量不能容納更多了";
inline constexpr std::string_view CARD_NOT_EXIST = "沒有啟動技能所需要的卡牌";
inline constexpr std::string_view COIN_NOT_ENOUGH = "金幣不足";
inline constexpr std::string_view COST_DIAMOND_RECRUIT = "是否花費%d鑽石招募卡片？";
inline constexpr std::string_view DIAMOND_NOT_ENOUGH = "鑽石不足";
inline constexpr std::string_view ELITE_LEVE_CLOSE = "通關普通副本第一節後開啟";
inline constexpr std::string_view ENTER_SECTION_WITHOUT_CARD = "沒有卡片不允許出征";
inline constexpr std::string_view EVOLVE_CONDITION = "蛻變條件:";
inline constexpr std::string_view EVOLVE_CUR_EFFECT = "當前效果:";
inline constexpr std::string_view EVOLVE_EFFECT = "蛻變效果:";
inline constexpr std::string_view EVOLVE_ERR_ASSISTFIGHT = "突破次數不足";
inline constexpr std::string_view EVOLVE_ERR_LV_LIMIT = "等級不足，需要達到%d";
inline constexpr std::string_view EVOLVE_ERR_NOCARD = "請選擇卡片";
inline constexpr std::string_view EVOLVE_MAX = "已經蛻變到最高級";
inline constexpr std::string_view EVOLVE_NEXT_EFFECT = "下級效果:";
inline constexpr std::string_view EVOLVE_UPGRATE_SUCC = "蛻變成功";
// Takes the points as a number and then the card's name as text.
inline constexpr std::string_view EXCHANGE_CONFIRM = "確認使用%d積分兌換翎姝%s麼？";
// Price first, then the amount bought: 50 and 20 give 是否花費50鑽石購買20行動力？ Both are integers, so
// swapped arguments would still format and show a wrong offer. EXE_GOLD_BUY keeps the same order.
inline constexpr std::string_view EXE_DIAMOND_BUY = "是否花費%d鑽石購買%d行動力？";
inline constexpr std::string_view EXE_GOLD_BUY = "是否花費%d金幣購買%d行動力？";
inline constexpr std::string_view EXIT_GAME_TIPS = "確定要退出遊戲嗎？";
// Price and quantity are both written out here and in EXPLORE_ADD_QREEL, so neither takes
// arguments.
inline constexpr std::string_view EXPLORE_ADD_EVENTLIB = "是否花費100鑽石添加1個事件格子";
inline constexpr std::string_view EXPLORE_ADD_QREEL = "是否花費20鑽石購買1個加速卷軸？";

// Login, hub and shared
inline constexpr std::string_view GAME_MAINTENACE = "伺服器維護中，請稍後再來";
inline constexpr std::string_view LOAD_DATA_DESC1 = "正在初始化遊戲……";
inline constexpr std::string_view LOAD_DATA_DESC2 = "正在初始化網路……";
// Chapter first, then section: 3 and 2 give 通關第3章第2節後開啟.
inline constexpr std::string_view FUNC_OPEN_LIMIT = "通關第%d章第%d節後開啟";
inline constexpr std::string_view GET_SUCCESS = "領取成功";
inline constexpr std::string_view SHOPITEM_SUCC = "購買成功";
inline constexpr std::string_view SHOPITEM_FAIL = "購買失敗";

// Cards
inline constexpr std::string_view MATERIAL_NOT_ENOUGH_ERR = "%s不足";
inline constexpr std::string_view INPUT_COMMENT_CONTENT = "請輸入評論內容";
// The argument is the number of characters still left, not the limit or the count typed.
inline constexpr std::string_view LEFT_INPUT_WORDS = "還可以輸入%d個字";

// Campaign
inline constexpr std::string_view NEXT_CHAPTER_NOT_OPEN = "下一章尚未開啟";
inline constexpr std::string_view TEAM_CARD_DEAD = "隊伍中有武將力竭，無法出征";
inline constexpr std::string_view TEAM_CARD_ON_CURE = "隊伍中有武將正在治療";
inline constexpr std::string_view FAST_FIGHT_NOT_ENOUGH = "快速戰鬥次數不足，提升VIP等級可獲得更多";

// Card development
inline constexpr std::string_view SHUIJING_NOT_ENOUTH = "水晶不足";
inline constexpr std::string_view LOCK_NOT_ENOUGH = "無法再鎖定更多特技";
inline constexpr std::string_view LOCK_STUNT_TIPS = "每鎖定一項特技，學習的花費都會增加，確定鎖定嗎？";
// The argument is the price in diamonds that replaces the crystals, not the number of crystals
// missing.
inline constexpr std::string_view PEBBLE_NOT_ENOUGH_DIAMOND_INSTEAD = "水晶不足，是否改用%d鑽石學習特技？";
inline constexpr std::string_view REEL_NOT_ENOUGH = "訓練卷軸不足";
inline constexpr std::string_view REELGAO_NOT_ENOUGH = "高級訓練卷軸不足";
inline constexpr std::string_view NO_NEED_CURE = "沒有需要治療的武將";
inline constexpr std::string_view OPEN_CURE_SLOT = "是否花費%d鑽石開啟一個治療位？";
inline constexpr std::string_view QCOIN_NOT_ENOUGH = "快速治療道具不足";

// Exploration, forge and equipment
inline constexpr std::string_view EXPLORE_EVENTLIB_MAX = "事件庫已達上限";
inline constexpr std::string_view EXPLORE_EVENT_MAX = "事件太多了，先處理一些再繼續探索吧";
// The corner brackets are in the pattern, so the event's name is passed without them.
inline constexpr std::string_view EXPLORE_OLDEVENT = "主公，「%s」開始了！";
inline constexpr std::string_view EXPLORE_QREEL_LACK = "需要%d個加速卷軸";
inline constexpr std::string_view EXPLORE_RESET = "重置倒數：";
// This question says that diamonds are spent but not how many, so it takes no argument;
// EXPLORE_RESET_TIPS asks about a reset without naming a cost.
inline constexpr std::string_view EXPLORE_RESET_DIAMOND = "是否花費鑽石立即重置探索？";
inline constexpr std::string_view EXPLORE_RESET_TIPS = "確定要重置探索嗎？";
inline constexpr std::string_view EXPLORE_SPEEDUP_EVENT = "是否使用%d個加速卷軸立即完成？";
inline constexpr std::string_view EXPLORE_TIPS_AWARD = "可領取";
inline constexpr std::string_view EXPLORE_TIPS_GOING = "進行中";
inline constexpr std::string_view EXPLORE_TSVAL_LACK = "探索值不足，請稍後再來";
inline constexpr std::string_view FORGE_FAIL = "鍛造失敗";
inline constexpr std::string_view FORGE_STUFF_EMPTY = "請先放入鍛造材料";
inline constexpr std::string_view FORGE_STUFF_ENOUGH = "放不下更多材料了";
inline constexpr std::string_view FORGE_WARN = "請先完成目前的鍛造";
inline constexpr std::string_view FUSE_ARM_EMPTY = "請先選擇要分解的裝備";
inline constexpr std::string_view FUSE_ARM_ENOUGH = "一次無法分解更多裝備了";
inline constexpr std::string_view FUSE_FAIL = "分解失敗";
inline constexpr std::string_view FUSE_WARN = "請先完成目前的分解";
inline constexpr std::string_view RECAST_DIAMOND = "鑽石不足，無法重鑄";
inline constexpr std::string_view RECAST_FAIL = "重鑄失敗";
// Asks before the diamonds are spent, while RECAST_DIAMOND reports that there are too few.
inline constexpr std::string_view RECAST_USE_DIAMOND = "本次重鑄將花費%d鑽石，確定嗎？";
inline constexpr std::string_view FORMULATIPS = "還沒有這個星級的配方";
// The blank at the end belongs to the text and keeps several shortages apart if they are joined: 2
// and 木材 give 缺2個木材 followed by a space.
inline constexpr std::string_view FORMULA_STUFFLEAK = "缺%d個%s ";
inline constexpr std::string_view VENTURE_ADDTEAM = "是否花費%d鑽石增加一支探險隊？";
inline constexpr std::string_view VENTURE_SURPLUS = "剩餘時間：";

// Manor and arena
inline constexpr std::string_view GLORY_GET_GOODS = "獲得%s";
inline constexpr std::string_view GLORY_LV_LIMIT = "需要段位：";
inline constexpr std::string_view GLORY_NOT_ENOUGH = "榮譽不足";
inline constexpr std::string_view GLORY_NO_CHANCE = "今日已兌換完";
inline constexpr std::string_view GLORY_TODAY = "今日可兌換%d次";
inline constexpr std::string_view MANOR_CD_TIPS = "是否花費%d鑽石立即完成？";
inline constexpr std::string_view MANOR_COMMAND_LVUP_TIPS = "這個陣型已達等級上限";
inline constexpr std::string_view MANOR_CUR_LV = "目前等級：%d";
inline constexpr std::string_view MANOR_LEVY_TIPS_BUY = "是否花費%d鑽石立即徵收金幣？";
inline constexpr std::string_view MANOR_LINEUP_SEL_TIPS = "請先選擇陣型";
// Refers to the castle's level; the next text has the same form but means the player's.
inline constexpr std::string_view MANOR_NEED_CASTLE_LV = "需要主城達到%d級";
inline constexpr std::string_view MANOR_NEED_PLAYER_LV = "需要主公達到%d級";
inline constexpr std::string_view MANOR_NEXT_LV = "下一等級：%d";
inline constexpr std::string_view MANOR_STOPE_TIPS_BUY = "是否花費%d鑽石立即採集水晶？";
inline constexpr std::string_view MANOR_TIPS_ALREADY_FORGE = "工坊正在製作中";
// A suffix to stand behind an amount, not a message of its own.
inline constexpr std::string_view MANOR_TIPS_PER_COUNT = "/次";
inline constexpr std::string_view MANOR_TIPS_SELECT_FORGE = "請先選擇要製作的物品";

// Rewards, shop and activities
inline constexpr std::string_view EXTRAGIVE = "額外贈送%s鑽石";
// Takes the number of diamonds as text, because the placeholder is %s, where the other diamond
// patterns here use %d.
inline constexpr std::string_view FUND_BUYNUM_TIP = "已有%d人購買";
inline constexpr std::string_view NOT_CHOOSE = "請先選擇要兌換的卡片";
inline constexpr std::string_view NOT_ENOUTH_DIAMOND_NO_RECRUIT = "鑽石不足，無法招募";
inline constexpr std::string_view REFRESH_CARD = "是否花費%d鑽石刷新？";
inline constexpr std::string_view SCORE_NOT_ENOUGHT = "積分不足，無法兌換";
inline constexpr std::string_view SEVEN_DAY_SHOP_BUY = "是否花費%d鑽石購買？";
// Days, then the hours and minutes left over: 183900 seconds are 2 days, 3 hours and 5 minutes, so
// the arguments are 2, 3 and 5 and not three totals.
inline constexpr std::string_view SEVEN_DAY_TIME_TICK = "活動剩餘%d天%d小時%d分";
// Progress first, then the goal, as in 進度 3/10.
inline constexpr std::string_view TASK_SCHEDULE = "進度 %d/%d";
// The argument joins directly onto VIP, so 4 gives 需要達到VIP4才能刷新.
inline constexpr std::string_view VIP_NOT_ENOUGH = "需要達到VIP%d才能刷新";
inline constexpr std::string_view VIP_NOT_ENOUTH = "VIP等級不足";

// The answers to a name request
inline constexpr std::string_view NANE_ERR_DUMP = "這個名字已經有人用了";
// Says that the name is not allowed, which differs from one that is taken; NANE_ERR_SYS asks the
// player to try again later, and NAME_RMB is about the cost of renaming.
inline constexpr std::string_view NANE_ERR_DIRTY = "無法使用這個名字";
inline constexpr std::string_view NANE_ERR_SYS = "伺服器忙碌中，請稍後再試";
inline constexpr std::string_view NAME_RMB = "鑽石不足，無法改名";

}  // namespace game::MESSAGE_TIPS
