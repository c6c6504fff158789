#pragma once

#include <functional>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

/// Calls a widget's handler, if it has one, under the error hook. It runs a copy, so the handler may replace itself.
template <class Signature, class... Args>
void callHandler(std::function<Signature> handler, Args&&... args) {
    if (handler) guarded(handler, std::forward<Args>(args)...);
}

}  // namespace engine
