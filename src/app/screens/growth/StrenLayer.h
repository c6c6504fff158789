#pragma once

#include <array>

#include "app/shell/AnimatedLayer.h"
#include "engine/scene/Node.h"
#include "engine/ui/CheckBox.h"

namespace game {

class AssistFightLayer;
class StrenCardLayer;
class StrenChgLayer;
class StuntTrainLayer;
class TrainLayer;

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

    void hideAllLayer();
    template <class Tab>
    void showTab(StrenTab tab, Tab*& layer);
    /// The only tab that forgets its choice when it is selected again.
    void showStrenLayer();
    void showAbilityTrainLayer();
    void showAssistFightLayer();
    void showTrainLayer();
    void showStrenChgLayer();

    std::array<engine::CheckBox*, kTabs> checkButtons_{};
    std::array<engine::Node*, kTabs> panels_{};
    StrenCardLayer* strenCardLayer_ = nullptr;
    StuntTrainLayer* abilityTrainLayer_ = nullptr;
    AssistFightLayer* assistFightLayer_ = nullptr;
    TrainLayer* trainLayer_ = nullptr;
    StrenChgLayer* strenChgLayer_ = nullptr;
};

}  // namespace game
