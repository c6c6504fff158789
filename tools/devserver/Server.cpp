#include "devserver/Server.h"

#include <array>
#include <list>
#include <set>

#include "devserver/Directory.h"
#include "devserver/Listener.h"
#include "devserver/Messages.h"
#include "devserver/WebServer.h"
#include "devserver/World.h"
#include "engine/base/Log.h"
#include "wire/Catalogue.h"

namespace devserver {

namespace {

using game::MSG_TYPE;
using game::MsgId;
using google::protobuf::Message;

/// Lets the client read the refusal first.
constexpr double kCloseAfterRefusedLogin = 1;
/// Links are served in turn, so that one that floods the server delays the others by no more than this.
constexpr int kFramesPerTurn = 16;

Role roleServing(MsgId request) {
    if (request == MSG_TYPE::DIR_REQ) return Role::Directory;
    return request == MSG_TYPE::AUTH_REQ ? Role::Auth : Role::Zone;
}

std::shared_ptr<const Message> copyWithoutKey(const Message& request) {
    std::shared_ptr<Message> copy(request.New());
    copy->CopyFrom(request);
    if (auto* login = dynamic_cast<cs::LoginReq*>(copy.get())) login->clear_enc();
    return copy;
}

}  // namespace

class Server::Impl {
public:
    Impl(const engine::Clock& clock, const Options& options)
        : clock(clock),
          options(options),
          world(clock, options.seed, options.dataFolder),
          listeners{Listener(io, Role::Directory, options.ports.directory),
                    Listener(io, Role::Auth, options.ports.auth), Listener(io, Role::Zone, options.ports.zone)},
          web(options.ports.web, options.updateFolder),
          ports{listeners[0].port(), listeners[1].port(), listeners[2].port(), web.port()} {}

    void accept() {
        for (Listener& listener : listeners) {
            while (auto link = listener.accept()) {
                links.push_back(std::move(*link));
                ++traffic.connections;
            }
        }
    }

    /// Handles a turn's worth of frames, and says how many.
    int read(Link& link) {
        if (link.backedUp()) return 0;
        traffic.bytesReceived += link.read();
        int handled = 0;
        while (handled < kFramesPerTurn) {
            const auto frame = link.nextFrame();
            if (!frame) break;
            ++handled;
            const auto request = game::decodeMsg(frame->header.id, frame->body);
            if (!request || frame->header.headerLength != game::FrameHeader::kSize) {
                engine::logLine("devserver: closing a connection that sent a malformed frame");
                link.close();
                return handled;
            }
            if (options.keepRequests) requests.push_back({frame->header.id, copyWithoutKey(*request)});
            const bool strikes =
                faultArmed && !struckAt && frame->header.id == fault.request && ++faultCount == fault.occurrence;
            const size_t answerMark = link.queued();
            if (!muted && !ignored.contains(frame->header.id)) serve(link, frame->header.id, *request);
            if (strikes) strike(link, answerMark);
            if (!link.open() || link.backedUp()) break;
        }
        return handled;
    }

    void tick() {
        if (muted || clock.seconds() == lastTick) return;
        lastTick = clock.seconds();
        forEachPlayer([this](int64_t uin) { world.withPlayer(uin, [](Player&) {}); });
    }

    void write(Link& link) {
        if (muted || !link.open()) return;
        if (link.uin() != 0) {
            for (std::string& frame : world.session(link.uin()).takeFrames()) {
                link.queue(std::move(frame), clock.now(), delivery);
            }
        }
        traffic.bytesSent += link.write(clock.now());
    }

    /// What a closed link had not sent goes to its session's next connection.
    void noteLosses() {
        for (Link& link : links) {
            auto loss = link.takeLoss();
            if (loss && world.hasSession(loss->uin)) world.session(loss->uin).resend(std::move(loss->frames));
        }
    }

    /// The answer is what was queued on the link from `answerMark` on, with what the session holds for it.
    void strike(Link& link, size_t answerMark) {
        struckAt = clock.now();
        if (link.uin() != 0) {
            for (std::string& frame : world.session(link.uin()).takeFrames()) {
                link.queue(std::move(frame), clock.now(), delivery);
            }
        }
        switch (fault.kind) {
            case LinkFault::Kind::None: break;
            case LinkFault::Kind::Silent: muted = true; break;
            case LinkFault::Kind::Closed:
                for (Link& each : links) each.close();
                break;
            case LinkFault::Kind::Late: link.holdFrom(answerMark, clock.now() + fault.delay); break;
            case LinkFault::Kind::Twice: link.repeatFrom(answerMark); break;
            case LinkFault::Kind::Trickle: link.trickleFrom(answerMark); break;
        }
        if (fault.struck) fault.struck();
    }

    void forEachPlayer(const std::function<void(int64_t)>& visit) {
        for (const Link& link : links) {
            if (link.uin() != 0) visit(link.uin());
        }
    }

    const engine::Clock& clock;
    Options options;
    World world;
    asio::io_context io;
    std::array<Listener, 3> listeners;
    WebServer web;
    Ports ports;
    std::list<Link> links;

    Traffic traffic;
    std::vector<ReceivedRequest> requests;
    int64_t lastTick = 0;

    bool muted = false;
    std::set<MsgId> ignored;
    std::set<MsgId> failing;
    Delivery delivery = Delivery::Whole;
    LinkFault fault;
    bool faultArmed = false;
    int faultCount = 0;
    std::optional<double> struckAt;
    std::vector<std::function<void(Player&)>> changesAtLogin;

private:
    void serve(Link& link, MsgId id, const Message& request) {
        if (link.role() != roleServing(id)) return;
        const bool fail = failing.erase(id) > 0;
        if (id == MSG_TYPE::DIR_REQ) {
            if (!fail) send(link, worldList(ports));
        } else if (id == MSG_TYPE::AUTH_REQ) {
            send(link, fail ? cs::AuthRes() : authenticate(static_cast<const cs::AuthReq&>(request)));
        } else if (id == MSG_TYPE::LOGIN_REQ) {
            logIn(link, static_cast<const cs::LoginReq&>(request), fail);
        } else if (link.uin() == 0) {
            // A reconnecting client whose login was lost sends heartbeats, and tries again only if they go unanswered.
        } else if (!fail) {
            world.handle(link.uin(), request);
        } else if (const auto failure = failureFor(request)) {
            world.session(link.uin()).send(*failure);
        }
    }

    cs::AuthRes authenticate(const cs::AuthReq& request) {
        cs::AuthRes answer;
        if (request.type() != cs::AuthReq::QUICK && request.type() != cs::AuthReq::PARTNER) return answer;
        disconnect(request.uin(), nullptr);
        noteLosses();  // the old session's, which the new one replaces
        const World::Ticket ticket = world.authenticate(options.account, request.uin());
        for (const auto& change : std::exchange(changesAtLogin, {})) world.withPlayer(ticket.uin, change);
        answer.set_uin(ticket.uin);
        answer.set_enc(ticket.enc);
        return answer;
    }

    void logIn(Link& link, const cs::LoginReq& request, bool fail) {
        if (fail || !world.accepts({request.uin(), request.enc()})) {
            send(link, *failureFor(request));
            link.closeAt(clock.now() + kCloseAfterRefusedLogin);
            return;
        }
        disconnect(request.uin(), &link);
        noteLosses();
        link.logIn(request.uin());
        world.login(request.uin());
    }

    /// A session has one connection, the newest.
    void disconnect(int64_t uin, const Link* except) {
        for (Link& link : links) {
            if (uin != 0 && link.uin() == uin && &link != except) link.close();
        }
    }

    void send(Link& link, const Message& message) { link.queue(frameOf(message), clock.now(), delivery); }
};

Server::Server(const engine::Clock& clock, const Options& options) : impl_(std::make_unique<Impl>(clock, options)) {}

Server::~Server() = default;

const Ports& Server::ports() const {
    return impl_->ports;
}

bool Server::poll() {
    const Traffic before = impl_->traffic;
    impl_->accept();
    impl_->tick();
    int handled = 0;
    for (Link& link : impl_->links) handled += impl_->read(link);
    impl_->noteLosses();
    const bool served = impl_->web.poll([this](const WebRequest& request) { return impl_->world.serve(request); });
    for (Link& link : impl_->links) impl_->write(link);
    impl_->noteLosses();
    const size_t closed = impl_->links.remove_if([](const Link& link) { return !link.open(); });
    return served || handled > 0 || closed > 0 || impl_->traffic != before;
}

size_t Server::backlog() const {
    size_t total = 0;
    for (const Link& link : impl_->links) total += link.backlog();
    return total;
}

Traffic Server::traffic() const {
    return impl_->traffic;
}

const std::vector<ReceivedRequest>& Server::requests() const {
    return impl_->requests;
}

void Server::chooseAccount(AccountKind kind) {
    impl_->options.account = kind;
}

void Server::withPlayer(const std::function<void(Player&)>& change) {
    if (std::ranges::none_of(impl_->links, &Link::uin)) return impl_->changesAtLogin.push_back(change);
    impl_->forEachPlayer([&](int64_t uin) { impl_->world.withPlayer(uin, change); });
}

bool Server::hasSession() const {
    return std::ranges::any_of(impl_->links, [](const Link& link) { return link.open() && link.uin() != 0; });
}

bool Server::inspect(const std::function<void(Player&)>& look) {
    if (!hasSession()) return false;
    impl_->forEachPlayer([&](int64_t uin) { impl_->world.withPlayer(uin, look); });
    return true;
}

void Server::push(const Message& message) {
    impl_->forEachPlayer([&](int64_t uin) { impl_->world.session(uin).send(message); });
}

void Server::ignore(MsgId request) {
    impl_->ignored.insert(request);
}

void Server::mute() {
    impl_->muted = true;
}

void Server::resume() {
    impl_->muted = false;
    impl_->ignored.clear();
}

bool Server::muted() const {
    return impl_->muted;
}

void Server::failNext(MsgId request) {
    impl_->failing.insert(request);
}

void Server::setDelivery(Delivery delivery) {
    impl_->delivery = delivery;
}

void Server::arrangeFault(LinkFault fault) {
    impl_->fault = std::move(fault);
    impl_->faultArmed = true;
    impl_->faultCount = 0;
    impl_->struckAt.reset();
}

std::optional<double> Server::faultStruck() const {
    return impl_->struckAt;
}

void Server::closeLinks() {
    impl_->accept();
    for (Link& link : impl_->links) link.close();
    impl_->noteLosses();
    impl_->links.clear();
}

void Server::stopListening() {
    closeLinks();
    for (Listener& listener : impl_->listeners) listener.setListening(false);
}

void Server::startListening() {
    for (Listener& listener : impl_->listeners) listener.setListening(true);
}

}  // namespace devserver
