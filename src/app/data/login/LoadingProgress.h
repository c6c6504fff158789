#pragma once

#include "wire/MsgType.h"

namespace game {

/// Where a model reports the answers that are links of the loading chain. It does so at any time, not only at login.
class LoadingProgress {
public:
    virtual void dispatchProgressEvent(MsgId answer) = 0;
    /// Writes the code to the console. During the login the chain stops here.
    virtual void reportFailure(MsgId answer, int code) = 0;

protected:
    ~LoadingProgress() = default;
};

}  // namespace game
