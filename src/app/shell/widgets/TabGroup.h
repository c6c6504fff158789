#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/CheckBox.h"

namespace game {

/// Check boxes of which exactly one is selected, counted from 0. A member of the screen that holds them.
class TabGroup {
public:
    /// A tap plays the button sound; one on another tab than the current selects it and calls `onSelect`.
    TabGroup(engine::Node& root, const std::vector<std::string>& names, std::function<void(int tab)> onSelect,
             int first = 0);
    TabGroup(const TabGroup&) = delete;
    TabGroup& operator=(const TabGroup&) = delete;

    /// Taps play no sound.
    void silence() { isSilent_ = true; }
    /// A tap on the current tab calls the handler too.
    void allowReselecting() { reselects_ = true; }

    /// Selects a tab without calling the handler.
    void select(int tab);
    int current() const { return current_; }
    engine::CheckBox& at(int tab) const { return *tabs_.at(tab); }

private:
    void onTapped(int tab);

    std::vector<engine::CheckBox*> tabs_;
    std::function<void(int)> onSelect_;
    int current_ = 0;
    bool isSilent_ = false;
    bool reselects_ = false;
};

}  // namespace game
