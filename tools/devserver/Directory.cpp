/*
 * Builds the list of worlds for the login screen from a fixed table, pointing each entry at the
 * same host and the ports passed in.
 */
#include "devserver/Directory.h"

namespace devserver {

namespace {

constexpr int kRegion = 1;

constexpr struct {
    const char* name;
    cs::World::WorldStat state;
    bool isNew;
} kWorlds[] = {
    {"桃園結義", cs::World::Good, false},      {"三顧茅廬", cs::World::Normal, true},
    {"赤壁鏖兵", cs::World::Busy, false},      {"暗渡陳倉", cs::World::Hide, false},
    {"空城退敵", cs::World::Forbidden, false},
};

}  // namespace

cs::DirRes worldList(const Ports& ports) {
    cs::DirRes list;
    for (const auto& [name, state, isNew] : kWorlds) {
        cs::World& world = *list.add_world();
        // The entry is already in the list, so its size serves as the id: 1 for the first row, 5
        // for the last.
        world.set_worldid(list.world_size());
        world.set_name(name);
        world.set_statflag(state);
        world.set_newflag(isNew);
        world.set_regionid(kRegion);
        world.set_regionidx(world.worldid());
        world.set_ip(kHost);
        world.set_port(ports.zone);
        world.set_authip(kHost);
        world.set_authport(ports.auth);
    }
    return list;
}

}  // namespace devserver
