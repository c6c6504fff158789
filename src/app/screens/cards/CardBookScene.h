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

    Layout& uiWidget() { return uiWidget_; }
    Node& closeBtn() { return get("Button_Close"); }

protected:
    void onEnter() override;

private:
    void onEnterActionEnded();
    void buildPages();
    void showPageNumber();

    Layout& uiWidget_;
    PageView& pageView_;
};

}  // namespace game
