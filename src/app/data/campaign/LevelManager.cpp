/*
 * Keeps the campaign progress that the server reports and relays its answers to the rest of the
 * game. Entering and marching go out as single requests, and every campaign answer returns through
 * `onSectionInfoChg`, which either passes it on as events or moves the frontier. The frontier
 * decides which normal sections are passed; together with the list of passed elite sections it
 * also decides which elite ones are open. Chapters, nodes and monsters are looked up in the static
 * tables.
 */
#include "app/data/campaign/LevelManager.h"

#include <algorithm>
#include <span>

#include "app/data/campaign/RoadConditions.h"
#include "app/data/cards/MonsterCard.h"
#include "app/net/Net.h"
#include "db/BattleTables.h"
#include "db/CampaignTables.h"
#include "proto/campaign.pb.h"
#include "wire/MsgType.h"

namespace game {

// `viewOf` casts the wire's number straight to `Kind`, so the two must agree. A number changed on
// one side stops the build here.
static_assert(static_cast<int>(TollgateAnswer::Kind::ENTER) == cs::SVR_TG_SECTION_ENTER);
static_assert(static_cast<int>(TollgateAnswer::Kind::GO) == cs::SVR_TG_GO);
static_assert(static_cast<int>(TollgateAnswer::Kind::EXIT) == cs::SVR_TG_EXIT);
static_assert(static_cast<int>(TollgateAnswer::Kind::FIGHT_SELECT) == cs::SVR_TG_FIGTH_SELECT);
static_assert(static_cast<int>(TollgateAnswer::Kind::LINEUP) == cs::SVR_TG_LINEUP);
static_assert(static_cast<int>(TollgateAnswer::Kind::SECTION_CHG) == cs::SVR_TG_SECTION_CHG);
static_assert(static_cast<int>(TollgateAnswer::Kind::AWARD) == cs::SVR_TG_SECTION_AWARD);

namespace {

constexpr int kOfferedRoads = 3;

TollgateAnswer viewOf(const cs::CsTollgateRes& answer) {
    TollgateAnswer view{.kind = static_cast<TollgateAnswer::Kind>(answer.msgtype())};
    if (view.kind == TollgateAnswer::Kind::ENTER) view.succ = answer.enter().succ();
    if (view.kind == TollgateAnswer::Kind::GO) {
        view.succ = answer.go().succ();
        view.tollgateId = answer.go().tollgateid();
        view.spy = answer.go().spy();
    }
    // Read for every kind of answer: a protobuf message that is not set reads as its defaults, so
    // the yield is zero unless an award came.
    const cs::SectionAward& award = answer.award().award();
    view.yield = {
        award.shuijing(),
        {award.wood(), award.iron(), award.cloth(), award.rock(), award.xuaniron(), award.silk(), award.qirock()}};
    return view;
}

}  // namespace

LevelManager::LevelManager(Net& net, const CardManager& cards)
    : net_(net),
      cards_(cards),
      answers_(net.addEvent(MSG_TYPE::TOLLGATE_RES, this, &LevelManager::onSectionInfoChg)),
      passLists_(net.addEvent(MSG_TYPE::PLOY_SECTION_INFO_RES, this, &LevelManager::onEliteSectionRes)) {
    // Sections keep the order of the table, and `getSectionInfo` counts by it. The pointers lead
    // into the table itself, so its rows must stay where they are.
    for (const db::SectionDef& section : db::sectionDef) chapters_[section.chapterid].push_back(&section);
}

const db::SectionDef* LevelManager::getSectionInfo(int chapterId, int number) const {
    if (!isChapterExist(chapterId)) return nullptr;
    const auto& sections = chapters_.at(chapterId);
    return number >= 1 && number <= std::ssize(sections) ? sections[number - 1] : nullptr;
}

void LevelManager::setMaxSectionInfo(int sectionId, int bossHp, int bossMaxHp, int isBossDie) {
    // The first frontier after the start is no news, so it raises no flag. Later, only a higher
    // section does; a change to the boss of the same section does not.
    if (maxSectionInfo_ && sectionId > maxSectionInfo_->maxSectionId) bNewSectionOpen_ = true;
    maxSectionInfo_ = {sectionId, bossHp, bossMaxHp, isBossDie};
}

bool LevelManager::isSectionPass(int sectionId) const {
    const MaxSectionInfo frontier = getMaxSectionInfo();
    // The frontier section itself counts only when its boss is marked dead and has no health left.
    // With the frontier at 23, section 22 is passed in any case. Before the role detail arrives
    // the frontier is 0, and no section is passed.
    return sectionId < frontier.maxSectionId ||
           (sectionId == frontier.maxSectionId && frontier.isBossDie == 1 && frontier.bossHp == 0);
}

void LevelManager::onEliteInfo() {
    net_.send(MSG_TYPE::PLOY_SECTION_INFO_REQ, getMsgInfo(MSG_TYPE::PLOY_SECTION_INFO_REQ));
}

MaxEliteInfo LevelManager::getMaxEliteInfo() {
    for (const db::SectionDef& section : db::sectionDef) {
        if (static_cast<SectionType>(section.type) != SectionType::ELITE || !isSectionPass(section.preId)) continue;
        // Without the existence test the first chapter could never open, since
        // `isEliteChapterPass` is false for a chapter that is not there.
        if (isChapterExist(section.chapterid - 1) && !isEliteChapterPass(section.chapterid - 1)) continue;
        // The chapter counts as open before the test on the preceding section, so it can rise
        // while the section does not.
        maxEliteInfo_.chapter = std::max(maxEliteInfo_.chapter, section.chapterid);
        // Section 112, say, waits for 111 if the table has a 111; where that id is missing,
        // nothing is waited for.
        if (isEliteSectionExist(section.id - 1) && !isEliteSectionPass(section.id - 1)) continue;
        maxEliteInfo_.sectionid = std::max(maxEliteInfo_.sectionid, section.id);
    }
    return maxEliteInfo_;
}

bool LevelManager::isEliteSectionExist(int sectionId) const {
    return db::sectionDef.contains(sectionId);
}

bool LevelManager::isEliteChapterPass(int chapterId) const {
    // The existence test also guards `at`, which throws for an unknown chapter.
    return isChapterExist(chapterId) &&
           std::ranges::all_of(chapters_.at(chapterId),
                               [this](const db::SectionDef* section) { return isEliteSectionPass(section->id); });
}

void LevelManager::setSelSection(int sectionId, SectionType type) {
    if (type == SectionType::NORMAL) {
        curSelSection_.normal = sectionId;
        // Choosing any normal section clears the mark, not just the new one.
        bNewSectionOpen_ = false;
    } else if (type == SectionType::ELITE) {
        curSelSection_.elite = sectionId;
        // Compares with the result stored by the last `getMaxEliteInfo`, so a section opened since
        // then is not yet taken into account.
        if (sectionId == maxEliteInfo_.sectionid) activeLevel_.newOpen = false;
    }
}

void LevelManager::sendEnterSection(int sectionId, int team) {
    auto request = getMsgInfo(MSG_TYPE::TOLLGATE_REQ);
    request.set_msgtype(cs::CLT_TG_SECTION_ENTER);
    request.mutable_entersection()->set_sectionid(sectionId);
    // Teams count from 1 here but from 0 on the wire: team 1 is sent as 0.
    request.mutable_entersection()->set_teamidx(team - 1);
    net_.send(MSG_TYPE::TOLLGATE_REQ, request);
}

void LevelManager::sendGo(int sectionId, int from, int to) {
    auto request = getMsgInfo(MSG_TYPE::TOLLGATE_REQ);
    request.set_msgtype(cs::CLT_TG_GO);
    request.mutable_go()->set_sectionid(sectionId);
    request.mutable_go()->set_currtollgateid(from);
    request.mutable_go()->set_tollgateid(to);
    net_.send(MSG_TYPE::TOLLGATE_REQ, request);
}

std::vector<std::shared_ptr<MonsterCard>> LevelManager::createMonster(int tollgateId) {
    std::vector<std::shared_ptr<MonsterCard>> monsters;
    const db::TollgateDef* node = db::tollgateDef.require(tollgateId);
    if (!node) return monsters;
    for (size_t place = 0; place < node->monsterid.size(); ++place) {
        // Ids and levels share the place as their index, but the result closes the gaps. Ids {5,
        // 0, 7} give at most two monsters, the second with the level at place 2, so an index into
        // the result is not a place.
        if (node->monsterid[place] == 0) continue;
        if (const db::MonDef* kind = db::monDef.require(node->monsterid[place])) {
            monsters.push_back(std::make_shared<MonsterCard>(*kind, node->monsterlv[place]));
        }
    }
    return monsters;
}

int LevelManager::getBranchSelNum(int tollgateId) {
    const db::TollgateDef* node = db::tollgateDef.require(tollgateId);
    if (!node) return 0;
    // Only the first three conditions belong to roads. Ids {4, 0, 9} count as 2.
    return static_cast<int>(
        std::ranges::count_if(std::span(node->condiId).first(kOfferedRoads), [](int id) { return id > 0; }));
}

bool LevelManager::isBranchRoadEnabled(int road, int team, int tollgateId) const {
    const db::TollgateDef* node = db::tollgateDef.require(tollgateId);
    // The range is tested before `road - 1` is used as an index, so road 0 or 4 is simply closed.
    return node && road >= 1 && road <= kOfferedRoads &&
           meetsRoadCondition(cards_, team, node->condiId[road - 1], node->condiVal[road - 1]);
}

void LevelManager::onSectionInfoChg(const cs::CsTollgateRes& answer) {
    switch (answer.msgtype()) {
        case cs::SVR_TG_SECTION_ENTER:
        case cs::SVR_TG_GO:
        case cs::SVR_TG_FIGTH_SELECT:
        case cs::SVR_TG_LINEUP:
        case cs::SVR_TG_SECTION_AWARD:
            // The fight's model hears the raw answer first, so it has already moved to its next
            // step when the listeners of UPDATELEVELSEL run.
            dispatchEvent(kTollgateAnswer, answer);
            dispatchEvent(EVENT_CODE::UPDATELEVELSEL, viewOf(answer));
            break;
        case cs::SVR_TG_SECTION_CHG: {
            const cs::SectionProgress& frontier = answer.sectionchg();
            setMaxSectionInfo(frontier.currsectionid(), frontier.leavehp(), frontier.counthp(), frontier.isbossdie());
            break;
        }
        default: break;
    }
    // Each case breaks instead of returning, so that every kind gets here. After a SECTION_CHG the
    // new frontier is already stored, and a listener that asks for it gets the new one.
    dispatchEvent(kAnyTollgateAnswer, viewOf(answer));
}

void LevelManager::onEliteSectionRes(const cs::PloySectionInfoRes& answer) {
    // A refusal keeps the list already held.
    if (answer.succ() != 0) return;
    std::vector<int> passed;
    for (const cs::PloySection& section : answer.one()) passed.push_back(section.id());
    // After the start, this is the only place that raises `newOpen`; `setSelSection` lowers it.
    if (activeLevel_.passIds.overwrite(passed)) activeLevel_.newOpen = true;
}

}  // namespace game
