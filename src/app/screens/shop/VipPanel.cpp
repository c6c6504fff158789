/*
 * Fills the VIP block from the player's level and total charge, and opens a pager with one page of
 * privileges for each row of the VIP table. The constructor hooks up the buttons and draws the
 * block at once. The pages are built on the first opening only; after that the two buttons just
 * switch visibility.
 */
#include "app/screens/shop/VipPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "app/data/Percent.h"
#include "app/data/login/MainPlayer.h"
#include "app/shell/Globals.h"
#include "app/shell/widgets/Buttons.h"
#include "db/EconomyTables.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ProgressBar.h"

namespace game {

using namespace engine;

namespace {

constexpr char kHighlightMark = 'Y';
constexpr Color kHighlighted{255, 143, 35, 255};
constexpr Color kPlain{255, 255, 255, 255};
// The mark may stand anywhere in the text. It is erased before drawing, and finding at least one
// chooses the colour: "Y+10" is drawn as "+10" in orange.
void setLine(Node& line, std::string text) {
    const bool highlighted = std::erase(text, kHighlightMark) > 0;
    line.label("Line").setText(text).setColor(highlighted ? kHighlighted : kPlain);
}

/// The crown's mark stands in the room that the level's lines leave under their plate, by the fit its layout declares.
void placeMark(Node& page) {
    // Runs after the lines are added, because the room is measured from the foot of the last one.
    // The list must hold at least one item.
    const std::vector<Node*> lines = page.get<ListView>("ListView").items();
    const float plateFoot = page.toLocal(lines.back()->worldBox().origin).y;
    page.image("Mark").fitInto(Rect{{}, {page.size().width, plateFoot}});
}

void fillPage(Node& page, const db::VipDef& level) {
    page.image("VipNum").setTexture(vipBadge(level.lv));
    Node& firstLine = page.get("Panel_TTF_1");
    // The first line doubles as the template for the rest. A clone carries its text and colour, so
    // setLine writes both each time, the plain colour included.
    setLine(firstLine, level.privilege[0]);
    for (size_t i = 1; i < level.privilege.size(); ++i) {
        // Empty privileges are skipped, so a gap in the table leaves no blank line.
        if (level.privilege[i].empty()) continue;
        setLine(page.get<ListView>("ListView").addItem(firstLine.clone()), level.privilege[i]);
    }
    placeMark(page);
}

}  // namespace

std::string vipBadge(int level) {
    return fmt::format("Json/MallLayer/vip{}.png", level);
}

// The button handlers keep this panel's address, which is why the class can't be copied.
VipPanel::VipPanel(Node& layout) : layout_(layout) {
    auto& pages = layout.get<PageView>("PageView");
    onButton(layout.get("ViewPriviledgeBtn"), [this] { showPrivileges(true); });
    onButton(layout.get("BackToChargeBtn"), [this] { showPrivileges(false); });
    layout.get("LastPageBtn").onTap([&pages] { pages.scrollToPage(pages.currentPage() - 1); });
    layout.get("NextPageBtn").onTap([&pages] { pages.scrollToPage(pages.currentPage() + 1); });
    setVipInfo();
}

void VipPanel::setVipInfo() {
    const int level = mainPlayer().getVip();
    layout_.image("curLv").setTexture(vipBadge(level));
    const db::VipDef* next = db::vipDef.find(level + 1);
    // At the top level there is no next row, so the progress widgets stay as they are and only the
    // current badge is drawn.
    if (!next) return;
    const int64_t charged = mainPlayer().getTotalCharge();
    layout_.label("voucherNum").setText(next->needMoney);
    layout_.label("ProgressNum").setText(fmt::format("{}/{}", charged, next->needMoney));
    layout_.get<ProgressBar>("ProgressBar").setPercent(barPercent(charged, next->needMoney));
    layout_.image("nextLv").setTexture(vipBadge(next->lv));
}

void VipPanel::showPrivileges(bool shown) {
    // The flag is touched only when showing, so hiding never counts as the first opening.
    if (shown && !std::exchange(hasPages_, true)) showVipDetailLayer();
    layout_.get("Privilege").setVisible(shown);
    layout_.get("BackToChargeBtn").setVisible(shown);
    layout_.get("ViewPriviledgeBtn").setVisible(!shown);
}

void VipPanel::showVipDetailLayer() {
    auto& pages = layout_.get<PageView>("PageView");
    // The first page is the blank for the others, so all clones are made before any page is
    // filled. Filled first, it would pass its lines on to every copy.
    const Node& blank = pages.get("Page_1");
    while (pages.pageCount() < db::vipDef.count()) pages.addPage(blank.clone());
    int index = 0;
    for (const db::VipDef& level : db::vipDef) fillPage(*pages.page(index++), level);
}

}  // namespace game
