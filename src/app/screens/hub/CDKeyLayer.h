#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace game {

class MessageBoxLayer;

/// The gift-code dialog. A tap outside removes it.
class CDKeyLayer : public engine::Layer {
public:
    CDKeyLayer();

    /// Shows the answer, unless the dialog has been closed by then.
    void sendCDKey(const std::string& code);

private:
    MessageBoxLayer& msgBox_;
};

}  // namespace game
