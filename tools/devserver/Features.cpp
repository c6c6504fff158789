/*
 * Gives every feature the one registry to install itself into. The installers are declared here
 * instead of in headers, so this list and the definitions have to agree by hand: a changed name or
 * parameter shows up only as an undefined symbol when linking. Adding a feature takes two lines, a
 * declaration above and a call in `installFeatures`.
 */
#include "devserver/Registry.h"

namespace devserver {

// Each is defined in the file of its name under features/, whose only export it is.
void installActivityPage(Registry& on);
void installArena(Registry& on);
void installArenaTeams(Registry& on);
void installCampaign(Registry& on);
void installCards(Registry& on);
void installCharge(Registry& on);
void installComments(Registry& on);
void installCure(Registry& on);
void installEquipment(Registry& on);
void installExplore(Registry& on);
void installForge(Registry& on);
void installFund(Registry& on);
void installGiftCodes(Registry& on);
void installGifts(Registry& on);
void installGloryStore(Registry& on);
void installGrowth(Registry& on);
void installGuide(Registry& on);
void installHub(Registry& on);
void installManor(Registry& on);
void installMonthCard(Registry& on);
void installNotice(Registry& on);
void installRecruit(Registry& on);
void installScoreShop(Registry& on);
void installSevenDay(Registry& on);
void installShop(Registry& on);
void installSignIn(Registry& on);
void installTasks(Registry& on);
void installTeam(Registry& on);
void installVentures(Registry& on);

// Each installer runs once per call, one after another, and an exception from one would skip those
// after it. A declaration above without its call here still compiles and links, so a feature left
// out gives no error.
void installFeatures(Registry& registry) {
    installActivityPage(registry);
    installArena(registry);
    installArenaTeams(registry);
    installCampaign(registry);
    installCards(registry);
    installCharge(registry);
    installComments(registry);
    installCure(registry);
    installEquipment(registry);
    installExplore(registry);
    installForge(registry);
    installFund(registry);
    installGiftCodes(registry);
    installGifts(registry);
    installGloryStore(registry);
    installGrowth(registry);
    installGuide(registry);
    installHub(registry);
    installManor(registry);
    installMonthCard(registry);
    installNotice(registry);
    installRecruit(registry);
    installScoreShop(registry);
    installSevenDay(registry);
    installShop(registry);
    installSignIn(registry);
    installTasks(registry);
    installTeam(registry);
    installVentures(registry);
}

}  // namespace devserver
