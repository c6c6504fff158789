/*
 * Holds texts that the game shows, as single named constants and as numbered lists. A list answers
 * a number outside its range with the empty text, so callers may index without checking first. The
 * order of a list is part of its meaning, while named texts can be moved freely. The notice can
 * change at run time and so owns its strings.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "config/MessageTips.h"

namespace game {

/// Texts counted from 1. A number outside the list gives the empty text.
template <size_t Count>
struct TextList {
    // There is no constructor, so a list can be written as a braced constant. Giving more texts
    // than Count does not compile; giving fewer leaves empty ones at the end.
    std::array<std::string_view, Count> entries;

    // In a list of 6, number 1 reads entries[0], 6 reads entries[5], and 0, 7 or a negative number
    // gives the empty text.
    constexpr std::string_view operator[](int number) const {
        return number >= 1 && number <= size() ? entries[number - 1] : "";
    }
    constexpr int size() const { return Count; }
};

// Sort orders in pairs: the odd number sorts descending and the next even one ascending, so 3 and
// 4 are both by level.
inline constexpr TextList<6> MESSAGE_RANKTYPE{
    {"類型(降序)", "類型(昇冪)", "等級(降序)", "等級(昇冪)", "稀有度(降序)", "稀有度(昇冪)"}};
/// The six grades, the five careers, and all.
inline constexpr TextList<12> MESSAGE_HEROTYPE{
    {"紙級", "並級", "強級", "凶級", "狂級", "准神", "偵查", "白刃", "追擊", "守護", "計謀", "全部"}};
/// By arm type plus 1, and all.
inline constexpr TextList<5> MESSAGE_ARMTYPE{{"武器", "鎧甲", "玉佩", "戰馬", "全部"}};

namespace MESSAGE_DETAIL {
inline constexpr std::string_view OPEN = "開";
inline constexpr std::string_view CLOSE = "關";
}  // namespace MESSAGE_DETAIL

namespace MESSAGE_CARD_ATTR {
// The same names in the same order make up ARM_ATTR. CARD_ATTR agrees with that list at 1, 2, 3, 8
// and 10 alone: number 4 is 閃避 for an arm but 防禦 for a breakthrough bonus, so an id must go to its
// own list.
inline constexpr std::string_view HP = "生命";
inline constexpr std::string_view WULI = "武力";
inline constexpr std::string_view ZHILI = "智力";
inline constexpr std::string_view SHANBI = "閃避";
inline constexpr std::string_view FANGYU = "防禦";
inline constexpr std::string_view MINGZHONG = "命中";
inline constexpr std::string_view ZHENCHA = "偵查";
inline constexpr std::string_view ZHANSHA = "斬殺";
inline constexpr std::string_view XINGYUN = "幸運";
inline constexpr std::string_view ZHUIJI = "追擊";
}  // namespace MESSAGE_CARD_ATTR

/// By an arm's attribute type.
inline constexpr TextList<10> ARM_ATTR{
    {"生命", "武力", "智力", "閃避", "防禦", "命中", "偵查", "斬殺", "幸運", "追擊"}};
/// By a breakthrough bonus's attribute id, which counts in another order.
inline constexpr TextList<10> CARD_ATTR{
    {"生命", "武力", "智力", "防禦", "閃避", "偵查", "幸運", "斬殺", "命中", "追擊"}};

namespace ASSISTFIGHT_TIPS {
// Takes level, card name and gold, in that order.
inline constexpr std::string_view ONE = "消耗一張%d級的%s與%d金幣";
inline constexpr std::string_view TWO = "啟動後提升%d點%s";
inline constexpr std::string_view THREE = "+%d %s";
inline constexpr std::string_view ACTIVE = "已啟動，提升%d點%s";
inline constexpr std::string_view VERIFY = "是否花費%d金幣啟動？";
}  // namespace ASSISTFIGHT_TIPS

namespace PVP_MSG {
inline constexpr std::string_view PVP_RANK_CHEECK_LIMIT = "排行榜在主公30級時開啟";
inline constexpr std::string_view EMPTY_FIGHT_CARD = "競技場隊伍不能沒有武將";
inline constexpr std::string_view CHALLENGE_NOT_ENOUGH = "挑戰次數已用完";
inline constexpr std::string_view CHGENEMY_NOT_ENOUGH = "更換對手的次數已用完";
// The price of 50 and the 5 challenges are part of the text, so a change of either needs an edit
// here.
inline constexpr std::string_view BUY_FIGHT_NUM = "是否花費50鑽石購買5次挑戰？";
}  // namespace PVP_MSG

namespace ELITE_COPY {
inline constexpr std::string_view CUR_CHAPTER_NOT_OPEN = "這一章尚未開啟";
}  // namespace ELITE_COPY

namespace LOTTERY_MSG {
inline constexpr std::string_view SLOT_NOT_ENOUGH = "背包空位不足";
}  // namespace LOTTERY_MSG

inline constexpr std::string_view MESSAGE_RECONNECT = "與伺服器的連線已中斷，是否重新連線？";
inline constexpr std::string_view CONNECT_FAIL = "與伺服器的連線已中斷";

/// By money type.
struct MoneyNames : TextList<30> {
    // Stands outside the numbered list, so no number gives it; itemName() reads it by name.
    std::string_view TILI = "行動力";
};
// Position is money type: 榮譽 is the tenth entry and so the name of type 10. Inserting or removing
// an entry would rename the types behind it. The braces open MoneyNames, its base and the array in
// turn, and TILI keeps its default.
inline constexpr MoneyNames MESSAGE_MONEYTYPE{{{"金幣",
                                                "水晶",
                                                "鑽石",
                                                "",
                                                "",
                                                "",
                                                "快速治療",
                                                "",
                                                "",
                                                "榮譽",
                                                "木材",
                                                "鋼鐵",
                                                "布匹",
                                                "原石",
                                                "玄鐵",
                                                "絲綢",
                                                "奇石",
                                                "普通訓練卷軸",
                                                "高級訓練卷軸",
                                                "探索加速卷軸",
                                                "探索值",
                                                "",
                                                "",
                                                "快速戰鬥卷軸",
                                                "",
                                                "紙之精華",
                                                "並之精華",
                                                "強之精華",
                                                "凶之精華",
                                                "狂之精華"}}};

/// How the story addresses the player, by title.
inline constexpr TextList<5> PLAYERTITLE{{"主公", "將軍", "大人", "先生", "少主"}};

namespace GAME_CHARGE_ITEMNAME {
inline constexpr std::string_view DIAMOND = "鑽石";
inline constexpr std::string_view MONTHCARD = "月卡";
}  // namespace GAME_CHARGE_ITEMNAME

/// The login scene replaces these with the notice that it downloads.
struct GameNotice {
    std::string MOVE_NOTICE;
    std::string STATIC_NOTICE = "目前沒有公告";
};
// One object for the whole program, since the variable is inline; a text assigned to it is seen
// wherever this header is used.
inline GameNotice GAME_NOTICE;

inline constexpr TextList<4> CARD_SCORE_EXPLAIN{{"招募武將可以獲得積分。", "選擇一張卡片，即可用積分兌換。",
                                                 "可兌換的卡片會定時更新。", "VIP等級足夠時，可花費鑽石立即刷新。"}};

namespace COMMENT {
inline constexpr std::string_view COMMENT_AGAIN = "您已經在該卡牌或關卡下評論！";
inline constexpr std::string_view THUMBUP_AGAIN = "您已在該條評論下點贊！";
}  // namespace COMMENT

}  // namespace game
