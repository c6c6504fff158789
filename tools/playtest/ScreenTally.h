#pragma once

#include <map>
#include <set>
#include <string>

namespace engine {
class Node;
}

namespace playtest {

/// Whether the node is one of the game's scenes, views, layers, panels or dialogs, as opposed to a widget in one.
bool isScreen(const engine::Node& node);
/// The class names of the screens that show under `root`, itself included.
std::set<std::string> screensOnStage(const engine::Node& root);

/// Which screens random play has shown: how often each came on stage, and how many actions it saw.
class ScreenTally {
public:
    /// Looks at what is on stage before the first action.
    void look(const engine::Node& root);
    /// Counts an action, and looks at what is on stage after it.
    void lookAfterAction(const engine::Node& root);
    /// One line for the actions, then a line "NAME SHOWN ACTIONS" for each screen, by name.
    std::string report() const;

    /// Everything that the monkey has seen since the program started.
    static ScreenTally& shared();

private:
    struct Count {
        long shown = 0;
        long actions = 0;
    };

    std::map<std::string, Count> counts_;
    std::set<std::string> onStage_;
    long actions_ = 0;
};

}  // namespace playtest
