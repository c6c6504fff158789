#pragma once

#include "engine/scene/Layer.h"

namespace cs {
class NameRes;
class SelectCampRes;
}  // namespace cs

namespace engine {
class PageView;
}

namespace game {

class MessageBoxLayer;
struct NameAnswer;

/// A new player's first screen: a name and one of three camps. An accepted camp starts the loading of the world.
class SelectBeginCardLayer : public engine::Layer {
public:
    SelectBeginCardLayer();

private:
    enum class Phase { Naming, ChoosingCamp, Loading };

    void initUi();
    void addPageButton(engine::Node& button, int direction);
    void pageCheckBoxSelected(int page);
    void confirm();
    void playerNameRes(const NameAnswer& answer);
    void cameSelRes(bool isAccepted);

    engine::PageView& pages_;
    MessageBoxLayer& msgBox_;
    Phase phase_ = Phase::Naming;
};

}  // namespace game
