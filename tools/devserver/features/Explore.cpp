/*
 * Runs the exploring game: a step costs a point and may put an event into the player's library, to
 * be started, fought or waited out, and cashed in. An event goes to START and then to AWARD or
 * FAILURE; a resource event matures by time or scroll, a robbery or boss is decided by its fight.
 * The saved SeekInfo from infoOf ties the operations together, and requests name an event by its
 * place in its list. Operations wrapped in withInfo answer with the state after the change. Tick
 * hooks regrow points and finish due events.
 */
#include "db/ExploreTables.h"
#include "devserver/Registry.h"
#include "devserver/features/arena/Arena.h"
#include "devserver/features/campaign/Campaign.h"
#include "devserver/state/explore.pb.h"

namespace devserver {
namespace {

using Event = cs::SeekOne;

// The order counts: drawKind climbs from kNothing through these values, the columns of kOdds
// follow it, and the type column of the event table is compared with the same numbers.
enum EventKind { kNothing = 1, kResource, kRob, kBoss };

constexpr int kStartingPoints = 100;
constexpr int kSecondsPerPoint = 300;
constexpr int kPointsPerUnit = 5;
constexpr int kMostUnits = 10'000;
constexpr int kPointsPrice = 5;
constexpr int kMaximumPrice = 100;
constexpr int kScrollPrice = 20;
constexpr int kSlotPrice = 100;
constexpr int kResetPrice = 100;
// In seconds, which makes 36 hours.
constexpr int kFreeResetAfter = 129'600;
constexpr int kStartingSlots = 5;
constexpr int kMostSlots = 30;
constexpr int kTopLevel = 6;
constexpr int kDepthPerStep = 5;
constexpr int kLevelDepth = 35;

/// Of a hundred steps, how many find each kind of event, for the safe, the rich and the dangerous way.
constexpr int kOdds[3][4] = {{30, 62, 4, 4}, {20, 50, 25, 5}, {15, 40, 20, 25}};

// Fills in the level and the library size on first use, so the info has to be reached through here
// and not straight from the state.
cs::SeekInfo& infoOf(Player& player) {
    cs::SeekInfo& info = *player.state<state::Explore>().mutable_info();
    if (!info.has_lvl()) info.set_lvl(1);
    if (!info.has_maxgird()) info.set_maxgird(kStartingSlots);
    return info;
}

const db::SeekEventDef& rowOfEvent(const Event& event) {
    return rowOf(db::seekEventDef, event.eventid());
}

Event& namedEvent(Player& player, const cs::SeekReq& request) {
    cs::SeekInfo& info = infoOf(player);
    if (request.eventidx() < 0 || request.eventidx() >= info.seekone_size()) refuse(kBadRequestTip);
    return *info.mutable_seekone(request.eventidx());
}

int unitsOf(const cs::SeekReq& request) {
    if (request.actionid() < 1 || request.actionid() > kMostUnits) refuse(kBadRequestTip);
    return request.actionid();
}

void describe(Player& player, cs::SeekRes& answer) {
    cs::SeekInfo& info = *answer.mutable_info() = infoOf(player);
    info.set_tsval(player.base().tsval());
    info.set_maxtsval(player.base().maxtsval());
}

/// An answer that no request asked for, on which the client redraws everything.
cs::SeekRes news(Player& player) {
    cs::SeekRes answer;
    answer.set_msgtype(cs::SeekReq::GET_ALL_INFO);
    answer.set_succ(0);
    describe(player, answer);
    return answer;
}

void payAward(Player& player, int money, int64_t amount, cs::SeekRes& answer) {
    player.earn(money, amount);
    answer.mutable_awardmoney()->set_type(money);
    answer.mutable_awardmoney()->set_num(amount);
}

// Subtracts the odds in turn from a roll of 1 to 100 and moves up one kind each time something is
// left. On the safe way a roll of 93 leaves 63, then 1, then -3, which makes kRob; a roll of 30
// leaves 0 at once and stays kNothing. Each row of kOdds must add up to 100, since a smaller sum
// would let a high roll go past kBoss.
int drawKind(Player& player, int way) {
    int roll = player.random().between(1, 100);
    int kind = kNothing;
    for (const int odds : kOdds[way - 1]) kind += (roll -= odds) > 0 ? 1 : 0;
    return kind;
}

void explore(Player& player, const cs::SeekReq& request, cs::SeekRes& answer) {
    cs::SeekInfo& info = infoOf(player);
    if (request.actionid() < 1 || request.actionid() > std::ssize(kOdds)) refuse(kBadRequestTip);
    if (info.seekone_size() >= info.maxgird()) refuse("事件庫已滿");
    player.pay(kExplorePoints, 1);
    player.record(Deed::Explore);
    info.set_tsnum(info.tsnum() + kDepthPerStep);
    // The deepest ever, so that a reset takes nothing from the task board.
    player.account().set_explore_depth(std::max(player.account().explore_depth(), info.tsnum()));
    // Level n ends at depth 35 * n * (n + 1), so at 70, 210, 420, 700 and 1050. At 5 a step the
    // first level takes 14 steps, and no step can pass two thresholds.
    if (info.lvl() < kTopLevel && info.tsnum() >= kLevelDepth * info.lvl() * (info.lvl() + 1))
        info.set_lvl(info.lvl() + 1);

    const int kind = drawKind(player, request.actionid());
    if (kind == kNothing) return payAward(player, kGold, 100 * info.lvl(), answer);
    std::vector<const db::SeekEventDef*> choices;
    for (const db::SeekEventDef& row : db::seekEventDef) {
        // Only resources are held back by level: at level 2 a resource row may have a floorPic of
        // up to 3, while robberies and bosses are drawn from all rows of their kind.
        if (row.type == kind && (kind != kResource || row.floorPic <= info.lvl() + 1)) choices.push_back(&row);
    }
    const db::SeekEventDef& found = *player.random().pick(choices);
    Event& event = *info.add_seekone();
    event.set_eventid(found.id);
    // Counted from 0; start and collect add 1 to get the level back. It stays the level of the
    // finding, even if the player rises later.
    event.set_ldidx(info.lvl() - 1);
    // Levels beyond the list use its last section: with four sections, level 6 takes index 3.
    if (kind == kBoss)
        event.set_sectionid(found.bossSection[std::min<size_t>(info.lvl(), found.bossSection.size()) - 1]);
}

// Not wrapped in withInfo, because the answer has to go out before the fight begins. An event in
// FAILURE may be started again, but only one event can run at a time.
void start(Player& player, const cs::SeekReq& request) {
    cs::SeekRes answer;
    answer.set_msgtype(request.msgtype());
    answer.set_succ(Refusal::kFailed);
    player.ifRefused(answer);

    Event& event = namedEvent(player, request);
    if (event.stat() == Event::AWARD) refuse(kBadRequestTip);
    if (std::ranges::count(infoOf(player).seekone(), Event::START, &Event::stat) > 0) refuse("已有事件正在進行");
    const db::SeekEventDef& row = rowOfEvent(event);
    // Taken before the status changes, so that a refusal from beginRun or beginRaid shows the
    // client an event that is not running.
    const cs::SeekRes unstarted = news(player);
    event.set_stat(Event::START);
    event.set_endtime(player.now() + row.time);
    answer.set_succ(0);
    describe(player, answer);
    player.answer(answer);
    // The client has locked its library by now, and only a full answer unlocks it.
    player.ifRefused(unstarted);
    if (row.type == kBoss) beginRun(player, event.sectionid(), 0);
    if (row.type == kRob) beginRaid(player, event.ldidx() + 1);
}

void speedUp(Player& player, const cs::SeekReq& request, cs::SeekRes&) {
    Event& event = namedEvent(player, request);
    // The countdown ended before the request was served, so no scroll is charged.
    if (event.stat() == Event::AWARD) return;
    if (event.stat() != Event::START || rowOfEvent(event).type != kResource) refuse(kBadRequestTip);
    player.pay(kSpeedUpScroll, rowOfEvent(event).speedUpUse);
    event.set_stat(Event::AWARD);
}

void collect(Player& player, const cs::SeekReq& request, cs::SeekRes& answer) {
    const Event& event = namedEvent(player, request);
    if (event.stat() != Event::AWARD) refuse(kAlreadyClaimedTip);
    const db::SeekEventDef& row = rowOfEvent(event);
    const int money = row.type == kBoss ? kDiamond : row.moneyType;
    // With a floorPic of 3 and an ldidx of 1 this is 9 * 2 = 18, which pays 10800 gold, 3600
    // crystal or 18 of another money.
    const int richness = row.floorPic * row.floorPic * (event.ldidx() + 1);
    payAward(player, money, money == kGold ? 600 * richness : money == kCrystal ? 200 * richness : richness, answer);
    // Comes last, since event refers into this list. Later events move down one place, and the
    // client learns their new indices from the info in the answer.
    infoOf(player).mutable_seekone()->DeleteSubrange(request.eventidx(), 1);
}

void reset(Player& player, const cs::SeekReq&, cs::SeekRes&) {
    cs::SeekInfo& info = infoOf(player);
    // A preresettime of 0 means that there was no reset yet, so the first one is free. A paid
    // reset restarts the wait as well.
    if (info.preresettime() != 0 && player.now() - info.preresettime() <= kFreeResetAfter)
        player.pay(kDiamond, kResetPrice);
    info.set_preresettime(player.now());
    info.set_lvl(1);
    info.set_tsnum(0);
    info.clear_seekone();
    // Refills the points, but keeps a surplus above the maximum.
    player.base().set_tsval(std::max(player.base().tsval(), player.base().maxtsval()));
}

/// The scene asks for everything when it comes back from a fight, and a retreat has sent nothing else.
void settleFights(Player& player, const cs::SeekReq&, cs::SeekRes&) {
    for (Event& event : *infoOf(player).mutable_seekone()) {
        const int kind = rowOfEvent(event).type;
        // A resource event has no fight to settle and is left to finishDueEvent.
        if (event.stat() != Event::START || kind == kResource) continue;
        const bool won = kind == kBoss ? hasClearedRun(player, event.sectionid()) : endRaid(player);
        event.set_stat(won ? Event::AWARD : Event::FAILURE);
    }
}

void buySlot(Player& player, const cs::SeekReq&, cs::SeekRes&) {
    cs::SeekInfo& info = infoOf(player);
    if (info.maxgird() >= kMostSlots) refuse("事件庫已達上限");
    player.pay(kDiamond, kSlotPrice);
    info.set_maxgird(info.maxgird() + 1);
}

void buyMaximum(Player& player, const cs::SeekReq& request, cs::SeekRes&) {
    // The action id is a number of units here: 3 units cost 300 diamonds and raise the maximum by
    // 15. unitsOf refuses a bad number before anything is paid.
    player.pay(kDiamond, unitsOf(request) * kMaximumPrice);
    player.base().set_maxtsval(player.base().maxtsval() + unitsOf(request) * kPointsPerUnit);
}

void buyPoints(Player& player, const cs::SeekReq& request, cs::SeekRes&) {
    player.pay(kDiamond, unitsOf(request) * kPointsPrice);
    player.earn(kExplorePoints, unitsOf(request) * kPointsPerUnit);
}

void buyScroll(Player& player, const cs::SeekReq&, cs::SeekRes&) {
    player.pay(kDiamond, kScrollPrice);
    player.earn(kSpeedUpScroll, 1);
}

// Makes a request handler out of an operation. describe runs second, so that the answer carries
// the changed info.
template <void (*operation)(Player&, const cs::SeekReq&, cs::SeekRes&)>
void withInfo(Player& player, const cs::SeekReq& request, cs::SeekRes& answer) {
    operation(player, request, answer);
    describe(player, answer);
}

void regeneratePoints(Player& player) {
    auto& saved = player.state<state::Explore>();
    const int64_t missing = player.base().maxtsval() - player.base().tsval();
    // At or above the maximum the mark is dropped, so that the next spending starts a full
    // interval and idle time earns nothing.
    if (missing <= 0) return saved.clear_points_since();
    if (!saved.has_points_since()) saved.set_points_since(player.now());
    const int64_t due = (player.now() - saved.points_since()) / kSecondsPerPoint;
    if (due <= 0) return;
    player.earn(kExplorePoints, std::min(due, missing));
    // Only whole intervals are used up: after 700 seconds 2 points are due, the mark moves on by
    // 600, and 100 seconds count towards the next point.
    saved.set_points_since(saved.points_since() + due * kSecondsPerPoint);
}

/// The client asks nothing when its countdown ends, so it is told.
void finishDueEvent(Player& player) {
    for (Event& event : *infoOf(player).mutable_seekone()) {
        if (event.stat() != Event::START || rowOfEvent(event).type != kResource || event.endtime() > player.now())
            continue;
        event.set_stat(Event::AWARD);
        // The status changes either way; only the message depends on the player being loaded.
        if (player.loaded()) player.answer(news(player));
    }
}

void prepare(Player& player, AccountKind) {
    player.base().set_maxtsval(kStartingPoints);
    player.base().set_tsval(kStartingPoints);
}

}  // namespace

void installExplore(Registry& on) {
    on.operation(cs::SeekReq::ADD_TSMAXVAL, withInfo<buyMaximum>);
    on.operation(cs::SeekReq::EXPLORE_TYPE, withInfo<explore>);
    on.operation(cs::SeekReq::START_EVENT, start);
    on.operation(cs::SeekReq::SPEED_EVENT, withInfo<speedUp>);
    on.operation(cs::SeekReq::ADD_MAX_GIRD, withInfo<buySlot>);
    on.operation(cs::SeekReq::GET_AWARD, withInfo<collect>);
    on.operation(cs::SeekReq::RESET_INFO, withInfo<reset>);
    on.operation(cs::SeekReq::GET_ALL_INFO, withInfo<settleFights>);
    on.operation(cs::SeekReq::ADD_QREEL, buyScroll);
    on.operation(cs::SeekReq::ADD_TSVAL, buyPoints);
    on.hooks.prepare.push_back(prepare);
    on.hooks.tick.push_back(regeneratePoints);
    on.hooks.tick.push_back(finishDueEvent);
}

}  // namespace devserver
