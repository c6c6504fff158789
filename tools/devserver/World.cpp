/*
 * Runs changes to an account as transactions on its saved state, the shared state and the client's
 * session. `authenticate` makes the client and its account, and `login` and `handle` then go
 * through `withPlayer`, which settles what time has brought before it applies the change.
 * `transact` commits and pushes a change that succeeds, and rolls back one that throws. Web pages
 * come in through `serve`, which commits or rolls back the shared state alone.
 */
#include "devserver/World.h"

#include <fmt/format.h>

#include <charconv>
#include <random>

#include "devserver/Messages.h"
#include "devserver/PreparedAccounts.h"
#include "engine/base/Log.h"
#include "proto/login.pb.h"

namespace devserver {

namespace {

constexpr int64_t kFirstUin = 100001;
constexpr int kLoginAccepted = 1;
constexpr char kSharedKey[] = "world";
constexpr char kSaveExtension[] = ".save";

std::string accountKey(AccountKind kind, int64_t uin) {
    return fmt::format("{}-{}", accountName(kind), uin);
}

/// The uin at the end of a key, if it is one.
std::optional<int64_t> uinOf(std::string_view key) {
    // The last dash counts, so a kind's name may hold dashes itself. "a-b-100001" gives 100001;
    // "a-12x" gives nothing, because the number must reach the end of the key.
    const size_t dash = key.rfind('-');
    if (dash == std::string_view::npos) return std::nullopt;
    int64_t uin = 0;
    const auto [end, error] = std::from_chars(key.data() + dash + 1, key.data() + key.size(), uin);
    if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
    return uin;
}

/// Not from the seeded generator, whose numbers anybody can repeat.
std::string newLoginKey() {
    std::random_device device;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", device(), device(), device(), device());
}

void run(const std::vector<Registry::Hook>& hooks, Player& player) {
    for (const auto& hook : hooks) hook(player);
}

cs::LoginRes loginAnswer(Player& player, int sequence) {
    const state::Account& account = player.account();
    cs::LoginRes answer;
    answer.set_succ(kLoginAccepted);
    answer.set_svrtime(player.now());
    answer.set_isselectcamp(account.camp() != 0);
    answer.set_loginseq(sequence);
    cs::PlayerData& data = *answer.mutable_playerdata();
    data.set_uin(account.uin());
    data.set_name(account.name());
    data.set_title(account.title());
    data.set_extend(account.extend());
    *data.mutable_baseinfo() = account.base();
    return answer;
}

}  // namespace

// `fileOf` reads `dataFolder_`, so that member has to stay declared ahead of `shared_`.
World::World(const engine::Clock& clock, uint64_t seed, const std::filesystem::path& dataFolder)
    : clock_(clock), random_(seed), dataFolder_(dataFolder), shared_(fileOf(kSharedKey)) {
    installFeatures(registry_);
    if (dataFolder_.empty()) return;
    std::filesystem::create_directories(dataFolder_);
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder_)) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() != kSaveExtension || file.stem() == kSharedKey) continue;
        // The stem is the account's key, as `fileOf` adds just the extension to it. A file whose
        // name ends in no uin is still loaded, but reserves none.
        accounts_.try_emplace(file.stem(), file);
        if (const auto uin = uinOf(file.stem().string())) usedUins_.insert(*uin);
    }
}

std::filesystem::path World::fileOf(const std::string& key) const {
    return dataFolder_.empty() ? dataFolder_ : dataFolder_ / (key + kSaveExtension);
}

// The lowest free uin from `kFirstUin` on. The set is sorted, so the walk ends at the first gap:
// with 100001, 100002 and 100005 in use it gives 100003.
int64_t World::unusedUin() const {
    int64_t uin = kFirstUin;
    for (auto used = usedUins_.lower_bound(uin); used != usedUins_.end() && *used == uin; ++used) ++uin;
    return uin;
}

World::Ticket World::authenticate(AccountKind kind, int64_t uin) {
    if (uin <= 0) uin = unusedUin();
    // Replaces the whole client, so the old ticket, queued frames and login count go with it.
    // Clients are kept by uin alone: the same uin under another kind ends the session too.
    Client& client = clients_[uin] = {.key = accountKey(kind, uin), .enc = newLoginKey()};
    accounts_.try_emplace(client.key, fileOf(client.key));
    usedUins_.insert(uin);
    const bool ready = transact(client, [&](Player& player) {
        // A uin in the account marks it as prepared, so a returning player keeps what is there.
        // The hooks come after `prepareAccount`; the arena's, for one, copies team 0 as it stands
        // by then.
        if (player.account().has_uin()) return;
        player.account().set_uin(uin);
        prepareAccount(player, kind);
        for (const auto& hook : registry_.hooks.prepare) hook(player, kind);
    });
    if (ready) return {uin, client.enc};
    clients_.erase(uin);
    // The uin is 0 here, which `clients_` never holds, so `accepts` turns this ticket down.
    return {};
}

bool World::accepts(const Ticket& ticket) const {
    const auto found = clients_.find(ticket.uin);
    return found != clients_.end() && found->second.enc == ticket.enc;
}

void World::login(int64_t uin) {
    Client& client = clients_.at(uin);
    withPlayer(uin, [&](Player& player) {
        // The sequence starts at 0 and grows with the logins of one session.
        player.send(loginAnswer(player, client.logins++));
        if (client.session.knowsRole()) {
            // The client ignores a re-login's answer, and may have lost the last push with its old connection.
            cs::CsRoleInfoChgRes change;
            *change.mutable_baseinfo() = player.base();
            player.send(change);
        }
        // Set before the hooks run, so that a change they make to the role still differs from the
        // baseline and gets pushed.
        client.session.toldRole(player.base());
        run(registry_.hooks.login, player);
    });
}

void World::handle(int64_t uin, const google::protobuf::Message& request) {
    withPlayer(uin, [&](Player& player) {
        if (const auto* handler = registry_.handlerFor(request)) return (*handler)(player, request);
        engine::logLine("devserver: no handler for {} {}", request.GetTypeName(), operationOf(request).value_or(0));
        // Has to precede `refuse`, which leaves the function; `transact` then sends this failure
        // after the tip.
        if (const auto failure = failureFor(request)) player.ifRefused(*failure);
        refuse(kBadRequestTip);
    });
}

bool World::withPlayer(int64_t uin, const std::function<void(Player&)>& change) {
    const auto found = clients_.find(uin);
    if (found == clients_.end()) return false;
    // Apart, so that a refusal does not undo what time has brought.
    transact(found->second, [this](Player& player) { settle(player); });
    return transact(found->second, [&](Player& player) {
        change(player);
        run(registry_.hooks.afterwards, player);
    });
}

// Due times are reckoned from now, not from the boundary that was missed, so a player who was away
// for three days gets one new day, not three.
void World::settle(Player& player) const {
    state::Account& account = player.account();
    if (player.now() >= account.next_week_at()) {
        account.set_next_week_at(nextWeekStart(player.now()));
        for (auto& count : *account.mutable_deeds()) count.clear_this_week();
    }
    if (cs::DayInfo& day = *player.base().mutable_dayinfo(); player.now() >= day.nextresettime()) {
        // Clears the old reset time as well, so the new one must be set afterwards.
        day.Clear();
        day.set_nextresettime(nextMidnight(player.now()));
        for (auto& count : *account.mutable_deeds()) count.clear_today();
        run(registry_.hooks.newDay, player);
    }
    run(registry_.hooks.tick, player);
}

bool World::transact(Client& client, const std::function<void(Player&)>& change) {
    SavedState& saved = accounts_.at(client.key);
    Player player(*this, saved, client.session);
    std::string tip;
    try {
        change(player);
        // Pushing comes before the commits, so a commit that throws also ends in the rollback
        // below.
        player.pushChanges();
        saved.commit();
        shared_.commit();
        return true;
    } catch (const Refusal& refusal) {
        tip = refusal.what();
    } catch (const std::exception& error) {
        engine::onUncaughtError(error.what());
        tip = "伺服器發生錯誤";
    }
    // The session is not rolled back: its baseline follows what was queued. If an added card was
    // already pushed, the restored state lacks it and the next comparison queues its removal. The
    // rollback must therefore come before that push.
    saved.rollback();
    shared_.rollback();

    // Takes back whatever was pushed before the refusal.
    Player restored(*this, saved, client.session);
    restored.pushChanges();
    if (!tip.empty()) restored.tip(tip);
    if (player.failure()) restored.send(*player.failure());
    return false;
}

WebReply World::serve(const WebRequest& request) {
    const Registry::Page* page = registry_.pageFor(request);
    if (!page) return {"not found", "text/plain", 404};
    try {
        // The reply goes out only once the commit has succeeded; if that throws, the caller gets
        // the 500 instead.
        WebReply reply = (*page)(*this, request);
        shared_.commit();
        return reply;
    } catch (const std::exception& error) {
        engine::onUncaughtError(error.what());
        shared_.rollback();
        return {"server error", "text/plain", 500};
    }
}

}  // namespace devserver
