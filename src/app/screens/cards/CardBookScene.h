#pragma once

#include "app/shell/GameScene.h"

namespace engine {
class Layout;
class PageView;
}  // namespace engine

namespace game {

/// The collection: 200 numbered slots, 18 to a page.
class CardBookScene : public GameScene {
public:
    CardBookScene();

    engine::Layout& uiWidget() { return uiWidget_; }
    engine::Node& closeBtn() { return get("Button_Close"); }

protected:
    void onEnter() override;

private:
    void onEnterActionEnded();
    void buildPages();
    void showPageNumber();

    engine::Layout& uiWidget_;
    engine::PageView& pageView_;
};

}  // namespace game
