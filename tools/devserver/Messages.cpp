/*
 * Handles messages of any type through protobuf reflection, looking up the operation and result
 * fields by name and the ids in the catalogue.
 */
#include "devserver/Messages.h"

#include <fmt/format.h>

#include "devserver/Refusal.h"
#include "wire/Catalogue.h"
#include "wire/Frame.h"

namespace devserver {

namespace {

using google::protobuf::Message;

constexpr char kOperationField[] = "MsgType";
constexpr char kResultField[] = "Succ";

// Returns false and changes nothing if the message has no such field. One that exists must be a
// singular int32, or reflection aborts the process.
bool setNumber(Message& message, const char* name, int value) {
    const auto* field = message.GetDescriptor()->FindFieldByName(name);
    if (field) message.GetReflection()->SetInt32(&message, field, value);
    return field != nullptr;
}

}  // namespace

std::string frameOf(const Message& message) {
    const auto id = game::msgTypeOf(message);
    if (!id) throw std::invalid_argument(fmt::format("{} is not in the catalogue", message.GetTypeName()));
    auto frame = game::encodeFrame(*id, message.SerializeAsString());
    if (!frame) throw std::length_error(fmt::format("{} does not fit a frame", game::msgKey(*id)));
    return std::move(*frame);
}

std::optional<int> operationOf(const Message& message) {
    const auto* field = message.GetDescriptor()->FindFieldByName(kOperationField);
    if (!field) return std::nullopt;
    return message.GetReflection()->GetInt32(message, field);
}

void echoOperation(const Message& request, Message& answer) {
    if (const auto operation = operationOf(request)) setNumber(answer, kOperationField, *operation);
}

bool setResult(Message& answer, int code) {
    return setNumber(answer, kResultField, code);
}

std::unique_ptr<Message> failureFor(const Message& request) {
    // The request itself must be in the catalogue, or `value` throws. Its answer is taken to have
    // the next id, so a request with id 100 is answered by 101.
    const int requestId = static_cast<int>(game::msgTypeOf(request).value());
    const Message* prototype = game::msgPrototype(static_cast<game::MsgId>(requestId + 1));
    if (!prototype) return nullptr;
    std::unique_ptr<Message> answer(prototype->New());
    echoOperation(request, *answer);
    // An answer without a result field could not say that it failed, so it is dropped.
    return setResult(*answer, Refusal::kFailed) ? std::move(answer) : nullptr;
}

}  // namespace devserver
