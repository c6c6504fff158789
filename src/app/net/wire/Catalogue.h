#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "app/net/wire/MsgType.h"

namespace google::protobuf {
class Message;
}

namespace game {

struct CatalogueEntry {
    MSG_TYPE id;
    std::string_view key;
    const google::protobuf::Message& (*prototype)();  ///< null for an id without a message in the schema
};

/// Every message, by ascending id.
std::span<const CatalogueEntry> catalogue();

/// Such as "DIR_REQ"; empty for an unknown id.
std::string_view msgKey(MSG_TYPE id);
/// The message's name in the schema, such as "DirReq"; empty for an id that can be neither sent nor decoded.
std::string_view MSG_NAME(MSG_TYPE id);
/// An empty message of the id's type, or null.
const google::protobuf::Message* msgPrototype(MSG_TYPE id);

std::optional<MSG_TYPE> msgTypeOf(std::string_view key);
/// Each type of the schema belongs to at most one id.
std::optional<MSG_TYPE> msgTypeOf(const google::protobuf::Message& message);

/// Null for an id without a message and for a body that does not decode.
std::unique_ptr<google::protobuf::Message> decodeMsg(MSG_TYPE id, std::string_view body);

}  // namespace game
