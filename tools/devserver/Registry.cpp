#include "devserver/Registry.h"

#include "devserver/Messages.h"

namespace devserver {

void Registry::add(const google::protobuf::Descriptor* type, std::optional<int> msgType, Handler handler) {
    if (!handlers_.try_emplace({type, msgType}, std::move(handler)).second) {
        throw std::logic_error("two handlers for " + type->name());
    }
}

void Registry::page(const std::string& method, const std::string& path, Page page) {
    if (!pages_.try_emplace({method, path}, std::move(page)).second) throw std::logic_error("two pages at " + path);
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
