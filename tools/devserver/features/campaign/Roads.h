#pragma once

#include <vector>

#include "db/CampaignTables.h"
#include "engine/base/Random.h"
#include "proto/common.pb.h"

namespace devserver {

/// The node that a team reaches from `from`: the one it wants or, for 0, one drawn by the roads' weights.
/// Refuses a node that no road leads to, and a road whose condition the team does not meet.
const db::TollgateDef& takeRoad(const db::TollgateDef& from, int wanted, const std::vector<cs::CardRecord>& team,
                                engine::Random& random);

}  // namespace devserver
