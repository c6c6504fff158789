#pragma once

#include "db/CampaignTables.h"
#include "devserver/Player.h"
#include "devserver/state/campaign.pb.h"

namespace devserver {

/// The dream fight that opens the game: lent cards fill the team, and it leaves no wounds.
inline constexpr int kPrologueSection = 7011;

/// True while the tutorial leads through the section and relies on its being won.
bool isGuided(Player& player, int sectionId);

/// Pays the crystal and the material that lie at a node.
void gather(Player& player, const db::TollgateDef& node, cs::SectionAward& award);

/// Settles the run's fight as it stands: wounds, experience, money and drops.
cs::SectionAward settleFight(Player& player, const state::Run& run, const state::Standing& standing);

}  // namespace devserver
