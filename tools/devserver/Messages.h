#pragma once

#include <google/protobuf/message.h>

#include <memory>
#include <optional>
#include <string>

namespace devserver {

// What the server does with messages whatever their type.

/// Throws for a message that is not in the catalogue or does not fit a frame.
std::string frameOf(const google::protobuf::Message& message);

/// The `MsgType` of a message that has one.
std::optional<int> operationOf(const google::protobuf::Message& message);
/// Copies `MsgType`, if both have it.
void echoOperation(const google::protobuf::Message& request, google::protobuf::Message& answer);
/// Sets `Succ`; false for an answer without it.
bool setResult(google::protobuf::Message& answer, int code);

/// The plainest failed answer to a request, or null if its answer has no result code.
std::unique_ptr<google::protobuf::Message> failureFor(const google::protobuf::Message& request);

}  // namespace devserver
