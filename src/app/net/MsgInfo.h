#pragma once

#include "wire/MsgType.h"

namespace game {

/// Gives every field its default explicitly, nested messages included, so that it goes on the wire. Lists stay empty.
void fillTemplate(google::protobuf::Message& message);

/// A fresh request with every field present, ready to fill and send.
template <class Request>
Request getMsgInfo(TemplateKey<Request>) {
    Request request;
    fillTemplate(request);
    return request;
}

}  // namespace game
