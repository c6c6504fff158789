#include "devserver/Registry.h"

#include "devserver/Messages.h"

namespace devserver {

void Registry::add(const google::protobuf::Descriptor* type, std::optional<int> msgType, Handler handler) {
    const std::pair key{type, msgType};
    if (handlers_.contains(key)) throw std::logic_error("two handlers for " + type->name());
    handlers_.emplace(key, std::move(handler));
}

void Registry::page(const std::string& method, const std::string& path, Page page) {
    const std::pair key{method, path};
    if (pages_.contains(key)) throw std::logic_error("two pages at " + path);
    pages_.emplace(key, std::move(page));
}

const Registry::Handler* Registry::handlerFor(const Message& request) const {
    auto found = handlers_.find({request.GetDescriptor(), operationOf(request)});
    if (found == handlers_.end()) found = handlers_.find({request.GetDescriptor(), std::nullopt});
    return found == handlers_.end() ? nullptr : &found->second;
}

const Registry::Page* Registry::pageFor(const WebRequest& request) const {
    const auto found = pages_.find({request.method, request.path});
    return found == pages_.end() ? nullptr : &found->second;
}

void Registry::answerWith(Player& player, const Message& request, Message& answer, const std::function<void()>& fill) {
    echoOperation(request, answer);
    setResult(answer, 0);
    try {
        fill();
        player.answer(answer);
    } catch (const Refusal& refusal) {
        if (setResult(answer, refusal.code())) player.ifRefused(answer);
        throw;
    }
}

}  // namespace devserver
