/*
 * Runs a team through the nodes of a campaign section and keeps its progress in the player's
 * `state::Run`. Entering starts the run, `go` moves to the next node and either gathers its goods
 * or opens a fight, `lineUp` resolves that fight, `chase` opts for its second part, and
 * `collectAward` settles it. The presence of the fight, its melee and its award in the run marks
 * how far the player has come, and the handlers check it to refuse steps out of order. Handlers
 * register a failure answer before their first check, so that a refusal has a reply to send.
 */
#include "devserver/features/campaign/Campaign.h"

#include "db/CardTables.h"
#include "devserver/CardRules.h"
#include "devserver/PreparedAccounts.h"
#include "devserver/Registry.h"
#include "devserver/features/battle/Fight.h"
#include "devserver/features/campaign/Roads.h"
#include "devserver/features/campaign/Spoils.h"
#include "devserver/features/growth/Cure.h"

namespace devserver {

namespace {

constexpr int kFirstSection = 11;
constexpr int kEliteSection = 1;
constexpr int kBossNode = 1;
// Sent as `spy` for a peaceful node; 0 and 1 are taken by the two outcomes of scouting.
constexpr int kNoFight = -1;

/// Slot n, from 0, of the prologue's team is lent this card plus n, at this level but with the kind's plain HP.
constexpr int kLentCardBase = 20000;
constexpr int kLentLevel = 6;

cs::CsTollgateRes answerOf(cs::EVENT_ENUM kind) {
    cs::CsTollgateRes answer;
    answer.set_msgtype(kind);
    return answer;
}

cs::PloySectionInfoRes elitePassList(Player& player) {
    cs::PloySectionInfoRes list;
    list.set_succ(0);
    for (const int sectionId : player.account().elite_passed()) list.add_one()->set_id(sectionId);
    return list;
}

void sendElitePassList(Player& player, const cs::PloySectionInfoReq&) {
    player.answer(elitePassList(player));
}

// The prologue is open only while the frontier is still the first section. An ordinary section is
// open up to the frontier. An elite one needs its `preId` passed, and also every section whose
// `nextId` leads to it.
bool isOpen(Player& player, const db::SectionDef& section) {
    const int frontier = player.account().frontier().currsectionid();
    if (section.id == kPrologueSection) return frontier == kFirstSection;
    if (section.type != kEliteSection) return section.id <= frontier;
    const auto barsTheWay = [&](const db::SectionDef& other) {
        return other.nextId == section.id && !player.hasPassed(other.id);
    };
    return player.hasPassed(section.preId) && std::ranges::none_of(db::sectionDef, barsTheWay);
}

// Returns copies, so lent cards and the HP set on them never reach the account. The player's own
// cards come first in team order, which keeps slots in line with the ids that `resolve` records.
std::vector<cs::CardRecord> marchingCards(Player& player, const state::Run& run) {
    std::vector<cs::CardRecord> cards;
    for (const cs::CardRecord* card : player.teamCards(run.team())) cards.push_back(*card);
    if (cards.empty()) refuse("隊伍中沒有武將");
    for (const cs::CardRecord& card : cards) {
        if (card.hp() <= 0) refuse("隊伍中有武將需要治療");
        if (isInCure(player, card.wid())) refuse("隊伍中有武將正在治療");
    }
    // Lent cards fill the places behind the player's own: with two of hers, the first lent is
    // 20002.
    while (run.section() == kPrologueSection && std::ssize(cards) < kTeamSize) {
        const int cardId = kLentCardBase + static_cast<int>(cards.size());
        cards.emplace_back(makeCard(cardId, kLentLevel, 0)).set_hp(rowOf(db::cardDef, cardId).hp);
    }
    return cards;
}

void enter(Player& player, const cs::CsTollgateReq& request) {
    // Also covers the refusal inside `beginRun`, which registers no failure answer itself.
    cs::CsTollgateRes failure = answerOf(cs::SVR_TG_SECTION_ENTER);
    failure.mutable_enter()->set_succ(Refusal::kFailed);
    player.ifRefused(failure);

    const db::SectionDef& section = rowOrRefuse(db::sectionDef, request.entersection().sectionid());
    if (!isOpen(player, section)) refuse("關卡尚未開啟");
    beginRun(player, section.id, request.entersection().teamidx());
}

void payForFight(Player& player, const state::Run& run, const std::vector<cs::CardRecord>& team) {
    int cost = 0;
    for (const cs::CardRecord& card : team) cost += rowOf(db::cardDef, card.id()).costTili;
    // A guided player pays no more than she has, so the tutorial cannot stall: a cost of 30 with
    // 12 left takes 12.
    player.payTili(isGuided(player, run.section()) ? std::min(cost, player.base().tili()) : cost);
}

void go(Player& player, const cs::CsTollgateReq& request) {
    auto& run = player.state<state::Run>();
    cs::CsTollgateRes answer = answerOf(cs::SVR_TG_GO);
    cs::TollgateGoRes& step = *answer.mutable_go();
    step.set_succ(Refusal::kFailed);
    // A refusal names the node where the team still stands.
    step.set_tollgateid(run.node());
    player.ifRefused(answer);

    const cs::TollgateGoReq& wish = request.go();
    if (run.section() == 0 || wish.sectionid() != run.section() || wish.currtollgateid() != run.node()) {
        refuse("隊伍不在這個位置");
    }
    // The award must be collected before the team moves on, because `clear_fight` below discards
    // the record it is made from.
    if (run.has_fight() && !run.fight().has_award()) refuse("請先結束眼前的戰鬥");
    const auto team = marchingCards(player, run);
    // The road is settled before the payment, so a refused road costs nothing.
    const db::TollgateDef& node =
        takeRoad(rowOf(db::tollgateDef, run.node()), wish.tollgateid(), team, player.random());
    if (node.useTili) payForFight(player, run, team);

    const Army monsters = monstersOf(node);
    run.set_node(node.id);
    run.clear_fight();
    // `mutable_fight` makes `has_fight` true even when scouting fails. The outcome is stored, so
    // that the fight later begins with the side the player was told about.
    if (!monsters.empty()) run.mutable_fight()->set_scouted(scout(armyOf(team), monsters, player.random()));
    step.set_succ(0);
    step.set_tollgateid(node.id);
    step.set_spy(run.has_fight() ? static_cast<int>(run.fight().scouted()) : kNoFight);
    player.answer(answer);
    if (run.has_fight()) return;

    // The map never asks what lies at a peaceful node, and must know it before its marker arrives.
    cs::CsTollgateRes find = answerOf(cs::SVR_TG_SECTION_AWARD);
    find.mutable_award()->set_succ(0);
    gather(player, node, *find.mutable_award()->mutable_award());
    player.answer(find);
}

/// Refuses a request that names any other than the run's own fight.
template <class Part>
state::NodeFight& fightNamedBy(Player& player, const Part& part) {
    auto& run = player.state<state::Run>();
    if (!run.has_fight() || part.sectionid() != run.section() || part.tollgateid() != run.node())
        refuse("這裡沒有戰鬥");
    return *run.mutable_fight();
}

state::Standing standingOf(const Fight& fight) {
    state::Standing standing;
    standing.set_grade(fight.grade());
    standing.set_mvp(fight.mvp());
    for (const Fighter& card : fight.attackers()) standing.add_hp(card.hp);
    // One entry for each fallen monster, so two of a kind are listed twice and count as two kills.
    for (const Fighter& monster : fight.defenders()) {
        if (!monster.alive()) standing.add_slain(monster.kind);
    }
    return standing;
}

Fight::Rules rulesOf(Player& player, int sectionId, const db::TollgateDef& node) {
    // Must come first, since `isGuided` also holds for the prologue.
    if (sectionId == kPrologueSection) return Fight::Rules::Staged;
    if (!isGuided(player, sectionId)) return Fight::Rules::Open;
    // The tutorial skips its lesson in healing unless somebody comes home hurt.
    return node.isEnd ? Fight::Rules::Grazing : Fight::Rules::Sheltered;
}

// Fights melee and chase in one go and stores both with the standing after each. The player's
// later choice only decides which standing counts, so asking again cannot reroll anything.
void resolve(Player& player, const cs::TollgateLineUpReq& order, state::NodeFight& record) {
    const auto& run = player.state<state::Run>();
    const db::TollgateDef& node = rowOf(db::tollgateDef, run.node());
    if (order.fastfight()) {
        // A quick fight needs a section already passed and is not offered at a boss. It counts as
        // chased from the start, so the award uses the final standing without a `chase` request.
        if (node.type == kBossNode || !player.hasPassed(run.section())) refuse("這場戰鬥不能快速進行");
        player.pay(kQuickFightScroll, 1);
        record.set_chased(true);
    }
    // The award goes by these ids, so a team changed after the fight does not alter who is paid or
    // hurt. Lent cards are left out.
    for (const cs::CardRecord* card : player.teamCards(run.team())) record.add_wids(card->wid());
    // The cards are checked again here, as they may have been hurt or sent to be cured since `go`.
    Army army = armyOf(marchingCards(player, run));
    takeFormation(army, order.lineup(), formationLevel(player, order.lineup()));

    Fight fight(std::move(army), monstersOf(node), record.scouted(), player.random(),
                rulesOf(player, run.section(), node));
    // `standingOf` reads the live fight, so the first snapshot has to be taken before the chase
    // changes it.
    fight.melee(*record.mutable_melee()->mutable_hurt());
    *record.mutable_after_melee() = standingOf(fight);
    fight.chase(*record.mutable_chase()->mutable_hurt());
    *record.mutable_after_chase() = standingOf(fight);
}

void lineUp(Player& player, const cs::CsTollgateReq& request) {
    cs::CsTollgateRes answer = answerOf(cs::SVR_TG_LINEUP);
    answer.mutable_lineup()->set_succ(Refusal::kFailed);
    player.ifRefused(answer);

    state::NodeFight& fight = fightNamedBy(player, request.lineup());
    // A repeated request gets the stored fight back, and its formation is ignored.
    if (!fight.has_melee()) resolve(player, request.lineup(), fight);
    answer.mutable_lineup()->set_succ(0);
    *answer.mutable_lineup()->mutable_fightinfo() = fight.melee();
    player.answer(answer);
}

void chase(Player& player, const cs::CsTollgateReq& request) {
    cs::CsTollgateRes answer = answerOf(cs::SVR_TG_FIGTH_SELECT);
    answer.mutable_fightselect()->set_succ(Refusal::kFailed);
    player.ifRefused(answer);

    state::NodeFight& fight = fightNamedBy(player, request.select());
    // Once the award exists it has been worked out from one of the two standings, so the choice
    // can no longer change.
    if (!fight.has_melee() || fight.has_award()) refuse("現在不能追擊");
    fight.set_chased(true);
    answer.mutable_fightselect()->set_succ(0);
    *answer.mutable_fightselect()->mutable_fightinfo() = fight.chase();
    player.answer(answer);
}

// The deed is recorded on every pass, but progress moves only once: an elite section is listed a
// single time, and an ordinary one counts only while it is the frontier. The last section has no
// successor, so the frontier stays there and its boss is marked dead.
void pass(Player& player, const db::SectionDef& section) {
    cs::SectionProgress& frontier = *player.account().mutable_frontier();
    player.record(Deed::PassSection, section.id);
    if (section.type == kEliteSection) {
        if (!player.hasPassed(section.id)) player.account().add_elite_passed(section.id);
    } else if (section.id == frontier.currsectionid() && section.nextId != 0) {
        openSection(player, section.nextId);
    } else if (section.id == frontier.currsectionid()) {
        frontier.set_leavehp(0);
        frontier.set_isbossdie(1);
    }
}

void conclude(Player& player, state::Run& run) {
    state::NodeFight& fight = *run.mutable_fight();
    const state::Standing& standing = fight.chased() ? fight.after_chase() : fight.after_melee();
    // Creating the award is what makes `has_award` true, which keeps `collectAward` from settling
    // the fight twice.
    cs::TollgateAwardRes& award = *fight.mutable_award();
    award.set_succ(0);
    award.set_isend(rowOf(db::tollgateDef, run.node()).isEnd);
    *award.mutable_award() = settleFight(player, run, standing);

    // Settling comes before the win is counted and the section passed: the drop depends on the
    // number of earlier wins and on whether the section is still guided.
    run.set_cleared(award.isend() && isVictory(standing.grade()));
    // The prologue can be cleared, but it records no deeds and moves no frontier.
    if (run.section() == kPrologueSection) return;
    // Kills count even in a lost fight.
    for (const int monsterId : standing.slain()) player.record(Deed::KillMonster, monsterId);
    if (!isVictory(standing.grade())) return;
    run.set_fights_won(run.fights_won() + 1);
    player.record(Deed::WinFight, run.node());
    if (run.cleared()) pass(player, rowOf(db::sectionDef, run.section()));
}

void sendProgress(Player& player, const db::SectionDef& cleared) {
    if (cleared.type == kEliteSection) {
        player.answer(elitePassList(player));
    } else if (player.hasPassed(cleared.id)) {
        cs::CsTollgateRes change = answerOf(cs::SVR_TG_SECTION_CHG);
        *change.mutable_sectionchg() = player.account().frontier();
        player.answer(change);
    }
}

void collectAward(Player& player, const cs::CsTollgateReq& request) {
    cs::CsTollgateRes answer = answerOf(cs::SVR_TG_SECTION_AWARD);
    answer.mutable_award()->set_succ(Refusal::kFailed);
    player.ifRefused(answer);

    const state::NodeFight& fight = fightNamedBy(player, request.award());
    // The refusal of the line-up has already told the player why.
    if (!fight.has_melee()) refuse("");
    auto& run = player.state<state::Run>();
    // `conclude` fills the same record that `fight` refers to. Later requests skip it and get the
    // stored award again without being paid twice.
    if (!fight.has_award()) conclude(player, run);
    if (run.cleared()) sendProgress(player, rowOf(db::sectionDef, run.section()));
    *answer.mutable_award() = fight.award();
    player.answer(answer);
}

}  // namespace

void beginRun(Player& player, int sectionId, int teamIndex) {
    auto& run = player.state<state::Run>();
    // Clearing also drops the old fight, the count of wins and the cleared mark, on which drops
    // and `hasClearedRun` depend.
    run.Clear();
    run.set_section(sectionId);
    run.set_team(teamIndex);
    run.set_node(rowOf(db::sectionDef, sectionId).startNode());
    if (player.teamCards(teamIndex).empty()) refuse("隊伍中沒有武將");

    cs::CsTollgateRes answer = answerOf(cs::SVR_TG_SECTION_ENTER);
    answer.mutable_enter()->set_succ(0);
    player.answer(answer);
}

bool hasClearedRun(Player& player, int sectionId) {
    const auto& run = player.state<state::Run>();
    return run.section() == sectionId && run.cleared();
}

void installCampaign(Registry& on) {
    // The elite list has a request type of its own; the other five share `CsTollgateReq` and are
    // told apart by their operation.
    on.request(sendElitePassList);
    on.operation(cs::CLT_TG_SECTION_ENTER, enter);
    on.operation(cs::CLT_TG_GO, go);
    on.operation(cs::CLT_TG_LINEUP, lineUp);
    on.operation(cs::CLT_TG_FIGHT_SELECT, chase);
    on.operation(cs::CLT_TG_SECTION_AWARD, collectAward);
    // The section screen draws before its own request is answered.
    on.hooks.login.push_back([](Player& player) { player.send(elitePassList(player)); });
}

}  // namespace devserver
