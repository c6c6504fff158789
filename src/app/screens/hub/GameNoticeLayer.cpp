/*
 * Fits the downloaded notice into a scroll view whose height follows from the number of wrapped
 * lines.
 */
#include "app/screens/hub/GameNoticeLayer.h"

#include "config/Message.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace game {

using namespace engine;

namespace {

constexpr float kWrapWidth = 437;
constexpr float kSheetWidth = 452;
constexpr float kLineHeight = 32;

}  // namespace

GameNoticeLayer::GameNoticeLayer() {
    add<Layout>("Json/SettingLayer/GameNoticeLayer.json");

    Label& content = label("ContentTTF").setBox({kWrapWidth, 0}).setForeignText(GAME_NOTICE.STATIC_NOTICE);
    // The line count is known only after the text has been set and wrapped: 20 lines make a sheet
    // 640 high.
    const Size sheet{kSheetWidth, kLineHeight * content.lineCount()};
    content.setSize(sheet);
    Node& scrolled = get<ScrollView>("Sheet").setContentSize(sheet).content();
    // Read after the resize, so the text hangs from the top of the new sheet.
    content.setY(scrolled.size().height);

    get("OKBtn").onTap([this] { removeFromParent(); });
}

}  // namespace game
