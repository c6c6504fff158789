#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devserver/Player.h"
#include "devserver/Web.h"

namespace devserver {

class World;

/// What the features have installed: request handlers, hooks and web pages. A handler has one of two forms.
///
///     void handler(Player&, const Request&, Answer&)
/// The answer starts with `Succ` 0 and the request's `MsgType`. It is sent after the changes that the handler made or,
/// on a refusal, as filled so far with the refusal's code.
///
///     void handler(Player&, const Request&)
/// It sends what it likes with `Player::answer` and `Player::send`, and names its failure with `Player::ifRefused`.
class Registry {
public:
    using Message = google::protobuf::Message;
    using Handler = std::function<void(Player&, const Message&)>;
    using Hook = std::function<void(Player&)>;
    using Page = std::function<WebReply(World&, const WebRequest&)>;

    /// Hooks run in the order of their installation.
    struct Hooks {
        /// Sets up the feature's share of an account that is being made.
        std::vector<std::function<void(Player&, AccountKind)>> prepare;
        /// The first time that the account is used on a day. The `DayInfo` counters are already reset.
        std::vector<Hook> newDay;
        /// Settles what has fallen due: before every request and login, and every second while connected.
        std::vector<Hook> tick;
        /// Right after the answer to a login or re-login.
        std::vector<Hook> login;
        /// After every request and tick that went through, and its answer: pushes what follows from the new state.
        std::vector<Hook> afterwards;
        /// True while the feature holds the card, which may then not be used up.
        std::vector<std::function<bool(Player&, int64_t wid)>> holdsCard;
    };

    Hooks hooks;

    /// Handles every request of the handler's type that has no handler for its operation.
    template <class Request, class... Answer>
    void request(void (*handler)(Player&, const Request&, Answer&...)) {
        add(Request::descriptor(), std::nullopt, wrap(handler));
    }

    /// Handles the requests of the handler's type whose `MsgType` is `msgType`.
    template <class Request, class... Answer>
    void operation(int msgType, void (*handler)(Player&, const Request&, Answer&...)) {
        add(Request::descriptor(), msgType, wrap(handler));
    }

    void page(const std::string& method, const std::string& path, Page page);

    /// Null when nothing is installed for it.
    const Handler* handlerFor(const Message& request) const;
    const Page* pageFor(const WebRequest& request) const;

private:
    template <class Request>
    static Handler wrap(void (*handler)(Player&, const Request&)) {
        return [handler](Player& player, const Message& request) {
            handler(player, static_cast<const Request&>(request));
        };
    }

    template <class Request, class Answer>
    static Handler wrap(void (*handler)(Player&, const Request&, Answer&)) {
        return [handler](Player& player, const Message& request) {
            Answer answer;
            answerWith(player, request, answer, [&] { handler(player, static_cast<const Request&>(request), answer); });
        };
    }

    static void answerWith(Player& player, const Message& request, Message& answer, const std::function<void()>& fill);
    void add(const google::protobuf::Descriptor* type, std::optional<int> msgType, Handler handler);

    std::map<std::pair<const google::protobuf::Descriptor*, std::optional<int>>, Handler> handlers_;
    std::map<std::pair<std::string, std::string>, Page> pages_;
};

/// Installs every feature.
void installFeatures(Registry& registry);

}  // namespace devserver
