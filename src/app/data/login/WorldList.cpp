/*
 * Turns the directory answer into a lookup by id and a list of rows, and chooses the world to
 * offer first. `find` also knows the hidden worlds, while the rows leave them out.
 */
#include "app/data/login/WorldList.h"

#include "engine/base/Runtime.h"
#include "proto/login.pb.h"

namespace game {

using namespace engine;

namespace {

constexpr int kFirstWorld = 1;

WorldInfo infoOf(const cs::World& world) {
    // The number is checked before the cast, so an unknown state becomes `Maintenance` and not an
    // enum value without a name.
    const bool knownState = cs::World::WorldStat_IsValid(world.statflag());
    return {.WorldID = world.worldid(),
            .Name = world.name(),
            .StatFlag = knownState ? static_cast<WorldStat>(world.statflag()) : WorldStat::Maintenance,
            .NewFlag = world.newflag() == 1,
            .RegionID = world.regionid(),
            .RegionIdx = world.regionidx(),
            .AuthIP = world.authip(),
            .AuthPort = world.authport(),
            .IP = world.ip(),
            .Port = world.port()};
}

}  // namespace

WorldList::WorldList(const cs::DirRes& answer) {
    for (const cs::World& world : answer.world()) {
        // The world is stored before the `Hide` test, so that `find` knows it in either case. A
        // repeated id overwrites the earlier entry in the map.
        const WorldInfo& info = worldInfo_[world.worldid()] = infoOf(world);
        if (info.StatFlag != WorldStat::Hide) rows_.push_back(info);
    }
}

const WorldInfo* WorldList::find(int worldId) const {
    const auto found = worldInfo_.find(worldId);
    return found == worldInfo_.end() ? nullptr : &found->second;
}

int WorldList::defaultWorldId(int savedId) const {
    // 0 means that no world is saved. A saved world that is now hidden is still accepted, because
    // `find` covers it.
    if (savedId != 0 && find(savedId)) return savedId;
    std::vector<int> newWorlds;
    for (const WorldInfo& world : rows_) {
        if (world.NewFlag && world.WorldID != 0) newWorlds.push_back(world.WorldID);
    }
    // If the rows hold new worlds 3 and 5, one of the two is picked.
    return newWorlds.empty() ? kFirstWorld : rng().pick(newWorlds);
}

}  // namespace game
