#include "devserver/PreparedAccounts.h"

#include "db/CampaignTables.h"
#include "db/CardTables.h"
#include "db/EconomyTables.h"
#include "devserver/CardRules.h"
#include "devserver/RoleDetail.h"

namespace devserver {

namespace {

constexpr int kFirstSection = 11;
constexpr int kCardCapacity = 100;
constexpr int kArmCapacity = 50;
constexpr db::Reward kStartingPurse[] = {
    {db::RewardKind::MONEY, kGold, 5000},
    {db::RewardKind::MONEY, kCrystal, 1000},
    {db::RewardKind::MONEY, kCureCoin, 5},
    {db::RewardKind::MONEY, kTrainingScroll, 5},
};

constexpr char kTutorialOver[] = R"({"StoryEpisode":24,"guideVersion":1003})";
constexpr int kVeteranCamp = 2;
constexpr int kVeteranTitle = 1;
constexpr int kVeteranLevel = 40;
constexpr int kVeteranVip = 8;
constexpr int kVeteranFrontier = 34;
constexpr int kVeteranItems = 100;
constexpr int kVeteranCoins = 1'000'000;
constexpr int kVeteranDiamonds = 10'000;
constexpr int kVeteranTeam[] = {492, 301, 303, 318, 203, 324};
constexpr int kVeteranArms[] = {100110, 100310, 100501, 101111, 150110, 150511, 170210, 170311, 190010, 190200};

/// Every quality, and copies to use up in breakthroughs.
constexpr struct {
    int cardId;
    int level;
} kVeteranSpares[] = {{1, 1},    {1, 10},   {2, 1},    {2, 10},   {3, 1},    {4, 5},    {5, 1},    {6, 5},
                      {7, 1},    {8, 1},    {9, 5},    {10, 1},   {11, 10},  {11, 1},   {12, 1},   {13, 1},
                      {101, 15}, {102, 15}, {103, 20}, {104, 15}, {107, 20}, {109, 20}, {112, 15}, {201, 30},
                      {202, 30}, {210, 25}, {493, 30}, {494, 30}, {304, 35}, {325, 35}};

/// What the hoarder's cards may still grow by.
constexpr int64_t kHoarderSpareBytes = 512;

void setLevel(Player& player, int level) {
    player.base().set_lvl(level);
    player.base().set_tili(rowOf(db::rolelvlDef, level).maxTili);
}

void prepareNew(Player& player) {
    state::Account& account = player.account();
    account.set_created_at(player.now());
    account.mutable_cards()->set_maxnum(kCardCapacity);
    account.mutable_arms()->set_maxnum(kArmCapacity);
    for (int team = 0; team < kTeams; ++team) account.mutable_teams()->add_teams();
    setLevel(player, 1);
    openSection(player, kFirstSection);
    player.grant(kStartingPurse);
}

void makeVeteran(Player& player) {
    state::Account& account = player.account();
    account.set_name(kVeteranName);
    account.set_camp(kVeteranCamp);
    account.set_title(kVeteranTitle);
    account.set_extend(kTutorialOver);
    setLevel(player, kVeteranLevel);
    openSection(player, kVeteranFrontier);

    cs::BaseInfo& base = player.base();
    base.set_viplvl(kVeteranVip);
    base.set_chongzhicount(rowOf(db::vipDef, kVeteranVip).needMoney);
    for (const db::MoneyDesc& money : db::moneyDesc) {
        if (isMoney(money.id)) setStock(base, money.id, kVeteranItems);
    }
    base.set_gold(kVeteranCoins);
    base.set_shuijing(kVeteranCoins);
    base.set_rmb(kVeteranDiamonds);

    for (const int cardId : kVeteranTeam) {
        *player.team(0).add_teamcards() = teamEntry(player.grantCard(cardId, kVeteranLevel));
    }
    for (const auto& [cardId, level] : kVeteranSpares) player.grantCard(cardId, level);
    for (const int armId : kVeteranArms) player.grantArm(armId);
}

void makeHoarder(Player& player) {
    player.account().set_name(kHoarderName);
    cs::CardBag& bag = *player.account().mutable_cards();
    for (int n = 0; roleDetailRoom(player.account()) > kHoarderSpareBytes; ++n) {
        bag.set_maxnum(bag.cards_size() + 1);
        player.grantCard(db::cardDef.begin()[n % db::cardDef.count()].id, 1 + n % kVeteranLevel);
    }
}

}  // namespace

void prepareAccount(Player& player, AccountKind kind) {
    prepareNew(player);
    if (kind != AccountKind::New) makeVeteran(player);
    if (kind == AccountKind::Hoarder) makeHoarder(player);
}

void openSection(Player& player, int sectionId) {
    const int bossHp = rowOf(db::sectionDef, sectionId).hpPool;
    cs::SectionProgress& frontier = *player.account().mutable_frontier();
    frontier.set_currsectionid(sectionId);
    frontier.set_leavehp(bossHp);
    frontier.set_counthp(bossHp);
    frontier.set_isbossdie(0);
}

}  // namespace devserver
