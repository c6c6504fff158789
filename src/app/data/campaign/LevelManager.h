#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/data/IdList.h"
#include "app/data/Model.h"

namespace db {
struct SectionDef;
}

namespace game {

class CardManager;
class MonsterCard;

enum class SectionType { NORMAL = 0, ELITE = 1 };

/// The frontier: the furthest open normal section and its boss.
struct MaxSectionInfo {
    int maxSectionId = 0;
    int bossHp = 0;
    int bossMaxHp = 0;
    int isBossDie = 0;
};

/// The highest open elite chapter and section; 0 for none.
struct MaxEliteInfo {
    int chapter = 0;
    int sectionid = 0;
};

/// The crystal and the materials that a node of the map yields; the materials in the order of their money types.
struct NodeYield {
    int64_t crystal = 0;
    std::array<int64_t, 7> materials{};
};

/// An answer about entering a section, marching, fighting or the award, refusals included.
struct TollgateAnswer {
    /// Numbered as on the wire.
    enum class Kind { ENTER = 1, GO = 2, EXIT = 3, FIGHT_SELECT = 4, LINEUP = 5, SECTION_CHG = 6, AWARD = 7 };

    Kind kind{};
    int succ = 0;        ///< of an entry or a march; -1 when a march was refused
    int tollgateId = 0;  ///< of a march: where the team is now, or stays
    int spy = 0;         ///< of a march: 1 scouted, 0 not scouted, below 0 no fight
    NodeYield yield;     ///< of an award
};

namespace EVENT_CODE {
inline constexpr engine::Event<TollgateAnswer> UPDATELEVELSEL{"updateLevelSel"};
}  // namespace EVENT_CODE

/// The player's progress through the campaign, and the sections last chosen.
class LevelManager : public engine::EventSource {
public:
    /// The same answers as they came, for the model of a fight; just ahead of UPDATELEVELSEL.
    static constexpr engine::Event<cs::CsTollgateRes> kTollgateAnswer{"tollgateAnswer"};
    /// Every answer, of whatever kind, once this model has taken it; UPDATELEVELSEL tells all but EXIT and SECTION_CHG.
    static constexpr engine::Event<TollgateAnswer> kAnyTollgateAnswer{"anyTollgateAnswer"};

    LevelManager(Net& net, const CardManager& cards);

    bool isChapterExist(int chapterId) const { return chapters_.contains(chapterId); }
    /// The chapter's section with this number, from 1, or null.
    const db::SectionDef* getSectionInfo(int chapterId, int number) const;

    /// All zeros until the role detail has arrived.
    MaxSectionInfo getMaxSectionInfo() const { return maxSectionInfo_.value_or(MaxSectionInfo{}); }
    void setMaxSectionInfo(int sectionId, int bossHp, int bossMaxHp, int isBossDie);
    /// For normal sections.
    bool isSectionPass(int sectionId) const;
    /// Whether the frontier has moved since a normal section was last chosen.
    bool isNewSectionOpen() const { return bNewSectionOpen_; }

    /// Asks for the list of passed elite sections.
    void onEliteInfo();
    /// Looks for newly opened sections first. The result never falls.
    MaxEliteInfo getMaxEliteInfo();
    bool isEliteSectionExist(int sectionId) const;
    bool isEliteSectionPass(int sectionId) const { return activeLevel_.passIds.contains(sectionId); }
    bool isEliteChapterPass(int chapterId) const;
    /// Whether the highest open elite section is yet to be chosen.
    bool isEliteNewOpen() const { return activeLevel_.newOpen; }

    void setSelSection(int sectionId, SectionType type);
    /// 0 until one is chosen.
    int getLastNorSelSectionId() const { return curSelSection_.normal; }
    int getLastEliteSelSectionId() const { return curSelSection_.elite; }

    /// Both are sent once and answered through UPDATELEVELSEL. Teams count from 1; `to` is 0 for any road.
    void sendEnterSection(int sectionId, int team);
    void sendGo(int sectionId, int from, int to);

    /// A node's monsters in the order of their places, with the empty ones closed up.
    static std::vector<std::shared_ptr<MonsterCard>> createMonster(int tollgateId);
    /// How many of a node's three roads carry a condition.
    static int getBranchSelNum(int tollgateId);
    /// Whether road 1 to 3 is open to the team. A road without a condition never is.
    bool isBranchRoadEnabled(int road, int team, int tollgateId) const;

private:
    void onSectionInfoChg(const cs::CsTollgateRes& answer);
    void onEliteSectionRes(const cs::PloySectionInfoRes& answer);

    Net& net_;
    const CardManager& cards_;
    std::map<int, std::vector<const db::SectionDef*>> chapters_;
    std::optional<MaxSectionInfo> maxSectionInfo_;
    MaxEliteInfo maxEliteInfo_;
    struct {
        bool newOpen = true;
        IdList passIds;
    } activeLevel_;  // the elite mode
    struct {
        int normal = 0;
        int elite = 0;
    } curSelSection_;
    bool bNewSectionOpen_ = false;
    engine::Subscription answers_;
    engine::Subscription passLists_;
};

}  // namespace game
