// The table objects. They share one file so that `allTables` is complete in every program.

#include "db/ArenaTables.h"
#include "db/BattleTables.h"
#include "db/CampaignTables.h"
#include "db/CardTables.h"
#include "db/EconomyTables.h"
#include "db/EquipmentTables.h"
#include "db/ExploreTables.h"
#include "db/GiftTables.h"
#include "db/GrowthTables.h"
#include "db/ManorTables.h"
#include "db/RecruitTables.h"
#include "db/StoryTables.h"
#include "db/TaskTables.h"

namespace db {

// Constructing a table only stores its name and registers it; the file, here `db/cardDef.csv`, is
// read on first use. A misspelt name therefore shows up only then, as a missing file and an empty
// table. The objects are built from top to bottom, and `allTables` lists them in that order.
const Table<CardDef> cardDef{"cardDef"};
const Table<CardDetailDef> cardDetailDef{"cardDetailDef"};
const Table<CardlvlDef> cardlvlDef{"cardlvlDef"};

const Table<CardStrenDef> cardStrenDef{"cardStrenDef"};
const Table<CardEvolveLevelDef> cardEvolveLevelDef{"cardEvolveLevelDef"};
const Table<StuntDef> stuntDef{"stuntDef"};
const Table<StuntNumDef> stuntNumDef{"stuntNumDef"};

const Table<MonDef> monDef{"monDef"};
const Table<SkillDef> skillDef{"skillDef"};
const Table<EffectDef> effectDef{"effectDef"};
const Table<SkillNameDef> skillNameDef{"skillNameDef"};

const Table<CardAwardDef> cardAwardDef{"cardAwardDef"};
const Table<CardSpAwardDef> cardSpAwardDef{"cardSpAwardDef"};
// `EmptyRow` reads no columns, so the header of such a table must be the single cell "key";
// `rejectUnreadColumns` throws on anything else.
const Table<EmptyRow> cardsearchDef{"cardsearchDef"};

const Table<BirthDef> birthDef{"birthDef"};
const Table<NamesDef> namesDef{"namesDef"};
// Step 5 of episode 2 is row 205. Steps must stay below 100, since step 100 of episode 1 would
// share the key 200 with step 0 of episode 2.
const Table<StoryDef> storyDef{"storyDef"};

const Table<CommDictDef> commDictDef{"commDictDef"};
const Table<MoneyDesc> moneyDesc{"moneyDesc"};
const Table<RolelvlDef> rolelvlDef{"rolelvlDef"};
const Table<VipDef> vipDef{"vipDef"};
const Table<ShopDef> shopDef{"shopDef"};

const Table<SectionDef> sectionDef{"sectionDef"};
const Table<TollgateDef> tollgateDef{"tollgateDef"};
const Table<CardDrop> cardDrop{"cardDrop"};

// The name enters the path as written, so the capital is part of `db/JjcLvlDef.csv`.
const Table<JjcLvlRow> JjcLvlDef{"JjcLvlDef"};
const Table<JjcTopRow> JjcTopDef{"JjcTopDef"};
const Table<JjcShopRow> JjcShopDef{"JjcShopDef"};
const Table<JjcRobotRow> JjcRobotDef{"JjcRobotDef"};

const Table<BuildingDef> buildingDef{"buildingDef"};
const Table<BuildingForgeDef> buildingForgeDef{"buildingForgeDef"};
const Table<BuildingLineupDef> buildingLineupDef{"buildingLineupDef"};

const Table<ArmDef> armDef{"armDef"};
const Table<StuffDef> stuffDef{"stuffDef"};
const Table<EmptyRow> armsearchDef{"armsearchDef"};

const Table<ExploreDef> exploreDef{"exploreDef"};
const Table<SeekEventDef> seekEventDef{"seekEventDef"};
const Table<SeekDialogDef> seekDialogDef{"seekDialogDef"};
// Tables may share a row type: each still reads its own file and keeps its own rows.
const Table<RiskDef> riskcltDef{"riskcltDef"};
const Table<RiskDef> riskDef{"riskDef"};
const Table<EmptyRow> seekActionDef{"seekActionDef"};

const Table<LevelupRewardDef> levelupRewardDef{"levelupRewardDef"};
const Table<BossKillRewardDef> bossKillRewardDef{"bossKillRewardDef"};
const Table<CardAwardTimeRewardRow> CardAwardTimeRewardDef{"CardAwardTimeRewardDef"};
const Table<FundRewardDef> fundRewardDef{"fundRewardDef"};
const Table<FundWorldRewardDef> fundWorldRewardDef{"fundWorldRewardDef"};
const Table<EmptyRow> getAwardDef{"getAwardDef"};
const Table<EmptyRow> bctAwardDef{"bctAwardDef"};

const Table<TaskDef> taskDef{"taskDef"};
const Table<RegTaskDef> regTaskDef{"regTaskDef"};
const Table<RegTaskShopDef> regTaskShopDef{"regTaskShopDef"};
// By `signinKey`, slot 3 of month 2 is row (2 - 1) * 31 + 3 = 34.
const Table<SigninDef> signinDef{"signinDef"};

int constant(int id) {
    // An unknown id is reported by `require` and then yields 0, which the caller cannot tell from
    // a stored 0.
    const CommDictDef* row = commDictDef.require(id);
    return row ? row->val : 0;
}

}  // namespace db
