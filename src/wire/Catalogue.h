#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "wire/MsgType.h"

namespace game {

struct CatalogueEntry {
    MsgId id;
    std::string_view key;
    const google::protobuf::Message& (*prototype)();  ///< null for an id without a message in the schema
};

/// Every message, by ascending id.
std::span<const CatalogueEntry> catalogue();

/// Such as "DIR_REQ"; empty for an unknown id.
std::string_view msgKey(MsgId id);
/// The message's name in the schema, such as "DirReq"; empty for an id that can be neither sent nor decoded.
std::string_view MSG_NAME(MsgId id);
/// An empty message of the id's type, or null.
const google::protobuf::Message* msgPrototype(MsgId id);

std::optional<MsgId> msgTypeOf(std::string_view key);
/// Each type of the schema belongs to at most one id.
std::optional<MsgId> msgTypeOf(const google::protobuf::Message& message);

/// Null for an id without a message and for a body that does not decode.
std::unique_ptr<google::protobuf::Message> decodeMsg(MsgId id, std::string_view body);

}  // namespace game
