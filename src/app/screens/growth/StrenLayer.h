#pragma once

#include <array>

#include "app/shell/AnimatedLayer.h"
#include "engine/ui/CheckBox.h"

namespace game {

class StrenCardLayer;

/// The values are the tags of the tabs' check boxes.
enum class StrenTab { STREN = 1, STUNT, ASSIST, TRAIN, CHG };

/// The growth screen. Each of its five tabs is built when it is first selected and then kept.
class StrenLayer : public AnimatedLayer {
public:
    StrenLayer();

    void editTypeCheckBoxSelected(StrenTab tab);

protected:
    void onEnterActionEnded() override;

private:
    static constexpr size_t kTabs = 5;

    void buildTab(StrenTab tab, Node& panel);

    std::array<CheckBox*, kTabs> checkButtons_{};
    std::array<Node*, kTabs> panels_{};
    StrenCardLayer* strenCardLayer_ = nullptr;
};

}  // namespace game
