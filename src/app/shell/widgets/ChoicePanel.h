#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/Layout.h"

namespace game {

/// A menu over a list, such as its filter. It starts hidden, and hides again on a choice or a touch on its backdrop.
class ChoicePanel : public engine::Layout {
public:
    struct Widgets {
        std::string_view layout;
        std::string_view backdrop;
        /// The buttons are named this followed by 1 to `count`.
        std::string_view button;
        int count;
    };

    /// `onChoose` gets the tag of the button.
    ChoicePanel(const Widgets& widgets, const std::function<void(int tag)>& onChoose);
};

}  // namespace game
