/*
 * Makes a row of check boxes act as one choice. Each box reports taps with its index, and select()
 * then sets all boxes anew, whatever state the tap left them in.
 */
#include "app/shell/widgets/TabGroup.h"
#include "app/shell/Globals.h"
#include "app/shell/MyApp.h"
#include "config/Assets.h"
#include "engine/scene/Node.h"

namespace game {

using namespace engine;

TabGroup::TabGroup(Node& root, const std::vector<std::string>& names, std::function<void(int)> onSelect, int first)
    : onSelect_(std::move(onSelect)) {
    for (const std::string& name : names) {
        const int tab = static_cast<int>(tabs_.size());
        // The callback holds this, so the group must stay in place while the boxes can call it.
        tabs_.push_back(&root.get<CheckBox>(name).onChange([this, tab](bool) { onTapped(tab); }));
    }
    select(first);
}

void TabGroup::select(int tab) {
    current_ = tab;
    for (int i = 0; i < std::ssize(tabs_); ++i) tabs_[i]->setSelected(i == tab);
}

void TabGroup::onTapped(int tab) {
    if (!isSilent_) app().playSound(SOUNDS_FX::NORMALBTN);
    // Compared first, because select() overwrites current_.
    const bool changed = tab != current_;
    select(tab);
    if (changed || reselects_) onSelect_(tab);
}

}  // namespace game
