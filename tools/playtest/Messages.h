#pragma once

#include <memory>
#include <string_view>

namespace google::protobuf {
class Message;
}

namespace playtest {

/// A message of the prototype's type from protobuf text format. Throws `Failure` with the parser's complaint.
std::unique_ptr<google::protobuf::Message> parseFields(const google::protobuf::Message& prototype,
                                                       std::string_view fields);

/// Whether `actual` has every field that `wanted` has, explicit zeros included. Lists must match whole.
bool hasFields(const google::protobuf::Message& actual, const google::protobuf::Message& wanted);

}  // namespace playtest
