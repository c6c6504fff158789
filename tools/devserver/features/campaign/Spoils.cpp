/*
 * Works out what a node yields and credits it to the player, while the `SectionAward` reports the
 * same amounts. `settleFight` pays experience and gold for any result, passes the fight's HP and
 * experience on to the cards, and adds goods and a drop for a victory. `gather` also serves
 * peaceful nodes. `isGuided` switches several rules to their tutorial form, and its answer can
 * change once a section is passed.
 */
#include "devserver/features/campaign/Spoils.h"

#include "db/CardTables.h"
#include "db/EquipmentTables.h"
#include "devserver/CardRules.h"
#include "devserver/features/battle/Fight.h"

namespace devserver {

namespace {

constexpr int kLastGuidedSection = 14;
/// The tutorial fills the team with what these first sections drop, and needs one certain card from the second.
constexpr int kLastRecruitingSection = 12;
constexpr int kTutorialCard = 11;

constexpr int kHoleNode = 2;
constexpr int kCardDrop = 1;
constexpr double kDropChance = 0.25;

constexpr int kGoldPerCrystal = 4;
constexpr int kCrystalPerMaterial = 40;
constexpr double kDefeatShare = 0.25;
constexpr double kLeaderBonus = 0.5;
constexpr double kMvpBonus = 1;

// A material without a field here goes unreported, although `gather` still credits it.
void noteMaterial(cs::SectionAward& award, int material, int amount) {
    switch (material) {
        case kWood: return award.set_wood(amount);
        case kSteel: return award.set_iron(amount);
        case kCloth: return award.set_cloth(amount);
        case kRawStone: return award.set_rock(amount);
        case kDarkIron: return award.set_xuaniron(amount);
        case kSilk: return award.set_silk(amount);
        case kRareStone: return award.set_qirock(amount);
        default: return;
    }
}

// Compares groups rather than ids, so another card of the same group counts as owned.
bool ownsCharacter(Player& player, int cardId) {
    const int group = rowOf(db::cardDef, cardId).groupid;
    return std::ranges::any_of(player.account().cards().cards(),
                               [&](const auto& card) { return groupOf(card) == group; });
}

std::vector<int> cardsDroppedIn(int sectionId) {
    std::vector<int> cards;
    if (const db::CardDrop* drops = db::cardDrop.find(sectionId)) {
        for (size_t slot = 0; slot < drops->item.size(); ++slot) {
            if (drops->type[slot] == kCardDrop) cards.push_back(drops->item[slot]);
        }
    }
    return cards;
}

/// The card that a won fight drops, or 0.
int drawCard(Player& player, const state::Run& run, const db::TollgateDef& node) {
    std::vector<int> cards = cardsDroppedIn(run.section());
    if (run.section() <= kLastRecruitingSection && isGuided(player, run.section())) {
        // While recruiting, only the first win of a run and its last node drop a card.
        // `fights_won` does not yet include the fight being settled, so it is 0 at the first win.
        if (run.fights_won() > 0 && !node.isEnd) return 0;
        if (run.section() == kLastRecruitingSection && !contains(player.account().book(), kTutorialCard)) {
            return kTutorialCard;
        }
        // Removing the characters already owned can empty the list, and then nothing drops.
        std::erase_if(cards, [&](int cardId) { return ownsCharacter(player, cardId); });
    } else if (!node.isEnd && !player.random().chance(kDropChance)) {
        return 0;
    }
    return cards.empty() ? 0 : player.random().pick(cards);
}

void dropArm(Player& player, cs::SectionAward& award) {
    std::vector<int> plainArms;
    for (const db::ArmDef& arm : db::armDef) {
        if (arm.star == 1) plainArms.push_back(arm.id);
    }
    const cs::ArmRecord& arm = player.grantArm(player.random().pick(plainArms));
    award.set_armid(arm.armid());
    // `cardwid` holds the arm's own id here and a card's in `drop`; whether `armid` or `cardid` is
    // set tells them apart.
    award.set_cardwid(arm.wid());
}

void drop(Player& player, const state::Run& run, const db::TollgateDef& node, cs::SectionAward& award) {
    // In a guided section such a node falls through to the card drop instead. Without room, the
    // drop is lost.
    if (node.type == kHoleNode && !isGuided(player, run.section())) {
        if (player.hasRoomForArms()) dropArm(player, award);
    } else if (const int cardId = drawCard(player, run, node); cardId != 0 && player.hasRoomForCards()) {
        award.set_cardid(cardId);
        award.set_cardwid(player.grantCard(cardId).wid());
    }
}

void woundAndTeach(Player& player, const state::Run& run, const state::Standing& standing, double exp,
                   cs::SectionAward& award) {
    for (int slot = 0; slot < run.fight().wids_size(); ++slot) {
        // The bonuses add up: with 100 experience the leader gets 150, the best fighter 200, and a
        // leader who is also the best 250.
        const double bonus = (slot == 0 ? kLeaderBonus : 0) + (slot == standing.mvp() ? kMvpBonus : 0);
        // Added before the card is looked up, so the list stays aligned with the slots even if a
        // card is gone.
        award.add_cardexps(static_cast<int>(exp * (1 + bonus)));
        cs::CardRecord* card = player.findCard(run.fight().wids(slot));
        if (!card) continue;
        // Capped at the card's own maximum, whatever HP she fought with. The prologue leaves no
        // wounds.
        if (run.section() != kPrologueSection) card->set_hp(std::min(standing.hp(slot), card->maxhp()));
        addCardExp(*card, award.cardexps(slot));
    }
}

}  // namespace

bool isGuided(Player& player, int sectionId) {
    return sectionId == kPrologueSection || (sectionId <= kLastGuidedSection && !player.hasPassed(sectionId));
}

void gather(Player& player, const db::TollgateDef& node, cs::SectionAward& award) {
    award.set_shuijing(node.pebble);
    player.earn(kCrystal, node.pebble);
    if (node.props == 0) return;
    // The first piece is certain, and every full 40 crystals add another: 90 give 1 + 2 = 3.
    const int amount = 1 + node.pebble / kCrystalPerMaterial;
    noteMaterial(award, node.props, amount);
    player.earn(node.props, amount);
}

cs::SectionAward settleFight(Player& player, const state::Run& run, const state::Standing& standing) {
    const db::TollgateDef& node = rowOf(db::tollgateDef, run.node());
    const bool won = isVictory(standing.grade());
    std::vector<cs::CardRecord> team;
    for (const int64_t wid : run.fight().wids()) {
        if (const cs::CardRecord* card = player.findCard(wid)) team.push_back(*card);
    }
    // A defeat still pays a quarter, and stunts raise that share: 50 crystals are worth 200 gold,
    // so a defeat with a gold stunt of 0.5 pays 200 * 0.25 * 1.5 = 75.
    const double share = won ? 1 : kDefeatShare;
    const double expShare = share * (1 + stuntShare(team, StuntGroup::TeamExperience));
    const double goldShare = share * (1 + stuntShare(team, StuntGroup::TeamGold));

    cs::SectionAward award;
    award.set_star(standing.grade());
    award.set_mvpidx(standing.mvp());
    award.set_roleexp(static_cast<int>(node.roleExp * expShare));
    award.set_gold(static_cast<int>(node.pebble * kGoldPerCrystal * goldShare));
    player.earnExp(award.roleexp());
    player.earn(kGold, award.gold());
    woundAndTeach(player, run, standing, node.cardExp * expShare, award);
    if (won) {
        gather(player, node, award);
        drop(player, run, node, award);
    }
    return award;
}

}  // namespace devserver
