/*
 * Wires a layout's numbered buttons to one callback.
 */
#include "app/shell/widgets/ChoicePanel.h"
#include "app/shell/widgets/Buttons.h"
#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

namespace game {

using namespace engine;

ChoicePanel::ChoicePanel(const Widgets& widgets, const std::function<void(int)>& onChoose) : Layout(widgets.layout) {
    hide().swallowAllTouches();
    get(widgets.backdrop).onPress([this](TouchPhase, const Touch&) { hide(); });
    for (int n = 1; n <= widgets.count; ++n) {
        Node& button = get(std::string(widgets.button) + std::to_string(n));
        // The choice is told by the tag set on the button, not by the number in its name.
        onButton(button, [this, onChoose, tag = static_cast<int>(button.tag())] {
            // Hidden first, so an `onChoose` that shows the panel again prevails.
            hide();
            onChoose(tag);
        });
    }
}

}  // namespace game
