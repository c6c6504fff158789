/*
 * Handles a player's first choices, which are name, title and camp, and stores a text for the
 * client. The name has to come before the camp, and choosing a camp fixes both: from then on
 * takeName refuses a new name and selectCamp another camp. Names are kept unique through a list
 * that all players share.
 */
#include "db/StoryTables.h"
#include "devserver/CardRules.h"
#include "devserver/PreparedAccounts.h"
#include "devserver/Registry.h"
#include "devserver/state/world.pb.h"
#include "engine/base/Text.h"
#include "proto/guide.pb.h"

namespace devserver {

namespace {

constexpr size_t kMaxNameCharacters = 12;
constexpr std::string_view kForbiddenWords[] = {"GM", "管理員", "客服", "官方"};
constexpr int kTitles = 6;
constexpr int kFirstOfferedCamp = 2;
/// The text goes back inside the login answer, which must fit a frame.
constexpr size_t kMaxExtendBytes = 4096;

// Counts decoded characters and not bytes, so twelve Chinese characters fit. Forbidden words match
// anywhere in the name, so SIGMA is refused for the GM in it. An empty name or one of spaces alone
// fails too.
bool isAllowedName(const std::string& name) {
    const std::u32string characters = engine::decodeUtf8(name);
    return name.find_first_not_of(' ') != std::string::npos && characters.size() <= kMaxNameCharacters &&
           std::ranges::none_of(characters, [](char32_t c) { return c < U' ' || c == U'\uFFFD'; }) &&
           std::ranges::none_of(kForbiddenWords, [&](auto word) { return name.find(word) != std::string::npos; });
}

/// The client has a text for each code, so these refusals carry no tip.
void takeName(Player& player, const std::string& name) {
    state::Account& account = player.account();
    if (!isAllowedName(name)) refuse("", cs::NAME_DIRTY);
    // Repeating the current name succeeds, even after a camp is chosen.
    if (name == account.name()) return;
    if (account.camp() != 0) refuse("", cs::NAME_RMB);
    auto& taken = *player.shared<state::Names>().mutable_taken();
    if (contains(taken, name) || name == kVeteranName || name == kHoarderName) refuse("", cs::NAME_DUMP);
    // Frees the old name for others before the new one is entered.
    taken.erase(std::remove(taken.begin(), taken.end(), account.name()), taken.end());
    *taken.Add() = name;
    account.set_name(name);
}

void changeNameOrTitle(Player& player, const cs::NameReq& request, cs::NameRes& answer) {
    if (request.title() == 0) {
        takeName(player, request.name());
    } else if (request.title() > 0 && request.title() <= kTitles) {
        player.account().set_title(request.title());
    } else {
        refuse("", cs::NAME_SYS);
    }
    answer.set_name(player.account().name());
    answer.set_title(player.account().title());
}

void selectCamp(Player& player, const cs::SelectCampReq& request, cs::SelectCampRes&) {
    state::Account& account = player.account();
    if (request.campidx() < kFirstOfferedCamp) refuse(kBadRequestTip);
    // A repeated request succeeds without granting a second leader.
    if (request.campidx() == account.camp()) return;
    if (account.camp() != 0) refuse("已經選擇過陣營了");
    // Once a camp is set, takeName refuses any new name, so a player without one could no longer
    // get it.
    if (account.name().empty()) refuse("請先取一個名字");
    account.set_camp(request.campidx());
    const int leader = rowOrRefuse(db::birthDef, request.campidx()).cardid;
    *player.team(0).add_teamcards() = teamEntry(player.grantCard(leader));
}

void saveExtend(Player& player, const cs::ClientExtendReq& request, cs::ClientExtendRes&) {
    if (request.extend().size() > kMaxExtendBytes) refuse(kBadRequestTip);
    player.account().set_extend(request.extend());
}

}  // namespace

void installGuide(Registry& on) {
    on.request(changeNameOrTitle);
    on.request(selectCamp);
    on.request(saveExtend);
}

}  // namespace devserver
