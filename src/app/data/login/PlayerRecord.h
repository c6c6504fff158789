#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/data/Model.h"

namespace game {

/// The player's values as the server last reported them. Times are on the server's clock.
struct PlayerRecord {
    /// Replaces every value that the message carries. A level without a row keeps the previous limits.
    void fill(const cs::BaseInfo& info);

    /// The stock of a `MoneyType` 1 to 3, 7 or 10 to 21; nothing for any other.
    std::optional<int64_t> amountOf(int moneyType) const;
    /// Whether her stock of the kind (`stockToPay`'s) covers `amount`.
    bool canPay(int moneyType, int64_t amount) const;
    /// What the player is told when her stock of the kind is under `amount`: `lack`, for a refusal that says what it
    /// stops. Nothing when she can pay.
    std::optional<std::string> refusalToPay(int moneyType, int64_t amount, std::string_view lack) const;
    /// The stock of evolve essence 1 to 5; 0 for any other number.
    int64_t essenceOf(int quality) const;

    // Whether the player can pay: one rule for every price, and one text for each kind of money that says she cannot.

    /// The card score, which no `MoneyType` names, pays as money does.
    static constexpr int kCardScore = -1;
    /// What the player is told when her stock of the kind is under `amount`: the kind's own text. Nothing when she can
    /// pay.
    std::optional<std::string> refusalToPay(int moneyType, int64_t amount) const;
    /// The text that says the player has too little of the kind to pay `amount`.
    static std::string lackOf(int moneyType, int64_t amount);
    /// The stock that pays a price in the kind: `amountOf`'s, the quick-fight scrolls or the card score; 0 for any
    /// other kind.
    int64_t stockToPay(int moneyType) const;

    int64_t uin = 0;
    std::string name;
    int title = 0;       ///< form of address from 1; 0 until chosen
    std::string extend;  ///< the client's own text, which the server keeps

    int lv = 0;
    int exp = 0;
    int maxExp = 0;
    int tili = 0;  ///< action points
    int maxTili = 0;
    int vip = 0;
    int64_t totalCharge = 0;

    int64_t gold = 0;
    int64_t shuijing = 0;  ///< crystal
    int64_t rmb = 0;       ///< diamonds
    int64_t cureCoin = 0;
    int64_t pvpGlory = 0;
    int64_t cardScore = 0;
    int64_t wood = 0, iron = 0, cloth = 0, rock = 0, xuanIron = 0, silk = 0, qiRock = 0;
    int64_t xlReel = 0;     ///< training scrolls
    int64_t xlReelGao = 0;  ///< advanced training scrolls
    int64_t qReel = 0;      ///< exploration speed-up scrolls
    int64_t tsVal = 0;      ///< exploration points
    int64_t maxTsVal = 0;
    int64_t fastFightCoin = 0;
    std::array<int64_t, 5> evolveCoin{};

    int64_t freeTiliTime = 0;
    int64_t nextFreeAwardTime = 0;
    int64_t nextVipFreeAwardTime = 0;
    int moneyCount = 0;         ///< action-point purchases with gold today
    int diamondCount = 0;       ///< action-point purchases with diamonds today
    int moneyRecruitCount = 0;  ///< gold recruits today

    int maxCureGrid = 0;   ///< open cure slots, as the last cure answer that reports them left it
    int64_t loginSeq = 0;  ///< 0 until the current login has been accepted
};

}  // namespace game
