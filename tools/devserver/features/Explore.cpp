#include "devserver/Registry.h"

namespace devserver {

namespace {

constexpr int kStartingExplorePoints = 100;

void prepare(Player& player, AccountKind) {
    player.base().set_maxtsval(kStartingExplorePoints);
    player.base().set_tsval(kStartingExplorePoints);
}

}  // namespace

void installExplore(Registry& on) {
    on.hooks.prepare.push_back(prepare);
}

}  // namespace devserver
