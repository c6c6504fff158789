/*
 * Shows either the list of venture teams or the form that sends one out. Events from the manager
 * lead to setTeamInfo, which rebuilds the rows from its records. Between them a tick each second
 * counts down the teams under way and asks for fresh records when one is due. To send a team,
 * showCreateTeamPanel notes which one, the tabs pick scheme and duration, the create button sends
 * all three, and CREATE_TEAM brings the list back.
 */
#include "app/screens/explore/VentureLayer.h"

#include "app/data/login/MainPlayer.h"
#include "app/data/login/MoneyType.h"
#include "app/data/login/TimeManager.h"
#include "app/screens/explore/ExploreCommon.h"
#include "app/shell/AssetPaths.h"
#include "app/shell/GameScene.h"
#include "app/shell/Globals.h"
#include "app/shell/widgets/Buttons.h"
#include "config/Assets.h"
#include "config/MessageTips.h"
#include "db/ExploreTables.h"
#include "engine/base/Geometry.h"
#include "engine/base/Text.h"
#include "engine/scene/Action.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Touch.h"

namespace game {

using namespace engine;

namespace {

constexpr Color kAffordable{50, 205, 50};
constexpr Color kTooDear{255, 0, 0};
constexpr double kDetailTime = 1.2;
constexpr double kDetailFadeTime = 0.3;

/// The venture's awards in a row of four, lined up in the middle of the row whichever of them it pays.
ShownRow awardRow(Node& holder) {
    return ShownRow({&holder.get("award_1"), &holder.get("award_2"), &holder.get("award_3"), &holder.get("award_4")});
}

void setSchemeAward(Node& holder, const ShownRow& row, const db::RiskDef& venture) {
    for (int i = 0; i < std::ssize(venture.award); ++i) {
        Sprite& icon = holder.image(formatText("award_%d", i + 1));
        // An award of 0 marks an unused place. If only places 1 and 3 pay, icons 2 and 4 are
        // hidden; lineUp has to follow the loop because it arranges what is left visible.
        icon.setVisible(venture.award[i] != 0);
        if (icon.isVisible()) icon.setTexture(Common::getMoneyIconByType(venture.award[i]));
    }
    row.lineUp();
}

std::string surplusText(int64_t seconds) {
    return std::string(MESSAGE_TIPS::VENTURE_SURPLUS) + formatDuration(seconds);
}

}  // namespace

VentureLayer::VentureLayer()
    : Layout("Json/Explore/Venture.json"),
      explore_(mainPlayer().getExploreManager()),
      list_(get("Panel_Venture")),
      create_(get("Panel_Create")),
      schemes_(create_, {"Choice_1", "Choice_2", "Choice_3", "Choice_4"}, [this](int) { setSchemeConsume(); }),
      durations_(create_, {"time_1", "time_2", "time_3"}, [this](int) { setSchemeConsume(); }),
      awards_(awardRow(create_)) {
    onButton(list_.get("backBtn"), [this] { hide(); }, {SOUNDS_FX::RETURNBTN});
    onButton(create_.get("backBtn"), [this] { showList(true); }, {SOUNDS_FX::RETURNBTN});
    onButton(create_.get("createBtn"), [this] {
        // Tabs count from 0 but schemes from 1, so the first tab sends scheme 1. The duration goes
        // out as minutes looked up by tab, and the team as its index from 0. The form stays open
        // until CREATE_TEAM arrives.
        explore_.createTeamReq(schemes_.current() + 1, kVentureMinutes.at(durations_.current()), teamIdx_);
    });
    for (Node* panel : {&list_, &create_}) {
        onButton(panel->get("inforBtn"), [this] { openPointsDialog(*this); });
        onButton(panel->get("reelBtn"), [this] { offerSpeedUpScroll(*this); });
    }
    setVentureLayerNum();
    every(1, [this] { updateTime(); });
}

void VentureLayer::onEnter() {
    whileEntered(explore_.addEventListener(EXPLORE_EVENT::TEAM_INFO, [this] { setTeamInfo(); }));
    whileEntered(explore_.addEventListener(EXPLORE_EVENT::CREATE_TEAM, [this] { backToVentureMain(); }));
    whileEntered(explore_.addEventListener(EXPLORE_EVENT::VEN_AWARD,
                                           [this](const ExploreAward& award) { getVentureAward(award); }));
    whileEntered(mainPlayer().addEventListener(EVENT_CODE::UPDATEROLE, [this] { setVentureLayerNum(); }));
    explore_.teamInfoReq();
}

void VentureLayer::backToVentureMain() {
    setTeamInfo();
    showList(true);
}

void VentureLayer::getVentureAward(const ExploreAward& award) {
    showAwardTip(get("awardTips"), award);
    setTeamInfo();
}

void VentureLayer::setVentureLayerNum() {
    for (Node* panel : {&list_, &create_}) {
        panel->label("inforLabel").setText(pointsText(mainPlayer().getTsValInfo(), mainPlayer().getMaxTsValInfo()));
        panel->label("reelLabel").setText(mainPlayer().getQReelInfo());
    }
}

void VentureLayer::setTeamInfo() {
    // Must come before the rows are rebuilt: the entries point to labels inside the old rows,
    // which placeRow removes.
    going_.clear();
    const int teams = explore_.getVentureTeamNum();
    for (int team = 0; team < teams; ++team) drawTeam(team, explore_.getVentureTeam()[team]);
    // Below the maximum, the row after the last team offers the next one. With 2 teams, Team_1 and
    // Team_2 are drawn and Team_3 gets the button, priced by priceOfNextTeam(2).
    if (teams == kMostVentureTeams) return;
    onButton(placeRow(teams, "Json/Explore/Add.json").get("btnGroup"), [this, teams] {
        runningScene().showConfirmBox(*this, formatText(MESSAGE_TIPS::VENTURE_ADDTEAM, priceOfNextTeam(teams)),
                                      [this] { explore_.addTeamReq(); });
    });
}

// Empties the team's holder and fills it with a new layout, so references into the earlier row
// must not be used afterwards. Teams count from 0, the holders' names from 1.
Node& VentureLayer::placeRow(int team, std::string_view layoutPath) {
    Node& holder = list_.get(formatText("Team_%d", team + 1));
    holder.removeAllChildren();
    return holder.add<Layout>(layoutPath);
}

void VentureLayer::drawTeam(int team, const VentureTeam& record) {
    using enum VentureTeam::State;
    // Read once, so that the state and the time left below are taken from the same moment.
    const int64_t now = timeManager().getSvrTime();
    const VentureTeam::State state = record.stateAt(now);
    if (state == Free) {
        onButton(placeRow(team, "Json/Explore/Free.json").get("btnGroup"), [this, team] { showCreateTeamPanel(team); });
        return;
    }
    if (state == Finished) {
        onButton(placeRow(team, "Json/Explore/Finish.json").get("btnGroup"),
                 [this, team] { explore_.teamAwardReq(team); });
        return;
    }
    Node& row = placeRow(team, state == Going ? "Json/Explore/Going.json" : "Json/Explore/Wait.json");
    Node& detail = row.get("schemeDetail");
    // The handler outlives this call, so it keeps its own copies of the record and the award row.
    // The detail node is held by reference, as it belongs to the same row as the button.
    row.get("Team").onPress([this, &detail, awards = awardRow(detail), record](TouchPhase, const Touch&) {
        showVentureAward(detail, awards, record);
    });
    if (state == Waiting) return;
    // The lookup only checks that the type is known; any duration would do, since the picture
    // depends on the type alone.
    if (findVenture(record.mainType, 1))
        row.image("statusPic").setTexture(formatText("photo/ventureIcon/seek_%d.png", record.mainType));
    // Registers the label with updateTime. With finish at 1000 and now at 940, it starts from 60
    // seconds.
    going_.push_back({&row.label("surplusTime").setText(surplusText(record.finish - now)), record.finish - now});
}

void VentureLayer::showVentureAward(Node& detail, const ShownRow& awards, const VentureTeam& record) {
    const db::RiskDef* venture = findVenture(record.mainType, record.durationIndex());
    if (!venture) return;
    detail.image("scheme").setTexture(formatText("photo/ventureIcon/scheme_%d.png", record.mainType));
    detail.image("time").setTexture(formatText("photo/ventureIcon/time_%d.png", record.durationIndex()));
    setSchemeAward(detail, awards, *venture);
    // A repeated press starts the display over: the old fade is stopped and the opacity it lowered
    // is restored.
    detail.stopAllActions();
    detail.show().setOpacity(255).runSequence({act::delay(kDetailTime), act::fadeOut(kDetailFadeTime)});
}

void VentureLayer::updateTime() {
    // Counts down locally from the value drawTeam stored, without reading the server time again.
    for (Journey& journey : going_) journey.surplusTime->setText(surplusText(--journey.secondsLeft));
    if (std::ranges::none_of(going_, [](const Journey& journey) { return journey.secondsLeft <= 0; })) return;
    // Emptied before asking, so the request goes out once and not every second until the answer.
    // With 2 and 50 seconds left, the second tick gives 0 and 48 and clears both; setTeamInfo then
    // enters the teams still under way.
    going_.clear();
    explore_.teamInfoReq();
}

void VentureLayer::showCreateTeamPanel(int team) {
    teamIdx_ = team;
    showList(false);
    schemes_.select(0);
    durations_.select(0);
    // Called directly too, so that costs are judged against the current purse even if both first
    // tabs were already selected.
    setSchemeConsume();
}

void VentureLayer::setSchemeConsume() {
    // Both table keys count from 1: the first scheme with the second duration looks up (1, 2).
    const db::RiskDef* venture = findVenture(schemes_.current() + 1, durations_.current() + 1);
    if (!venture) return;
    const PlayerRecord& purse = mainPlayer().record();
    // Each cost is coloured by itself, so one may be green while the other is red.
    create_.label("useInfor")
        .setText(venture->useTili)
        .setColor(purse.canPay(MoneyType::kExplorePoints, venture->useTili) ? kAffordable : kTooDear);
    create_.label("useReel")
        .setText(venture->useQreel)
        .setColor(purse.canPay(MoneyType::kSpeedUpScroll, venture->useQreel) ? kAffordable : kTooDear);
    setSchemeAward(create_, awards_, *venture);
}

void VentureLayer::showList(bool list) {
    list_.setVisible(list);
    create_.setVisible(!list);
}

}  // namespace game
