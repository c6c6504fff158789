#include <algorithm>

#include "app/screens/equipment/ArmAttrLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "support/play/PlayTest.h"

namespace game {
namespace {

using namespace engine;

/// Visible pictures and texts in the order they are drawn: by z, ties by insertion, negative z behind the parent.
void collectDrawn(const Node& node, std::vector<const Node*>& order) {
    if (!node.isVisible()) return;
    std::vector<Node*> children = node.children();
    std::ranges::stable_sort(children, {}, &Node::z);
    const auto front = std::ranges::find_if(children, [](const Node* child) { return child->z() >= 0; });
    for (auto child = children.begin(); child != front; ++child) collectDrawn(**child, order);
    if (dynamic_cast<const Sprite*>(&node) || dynamic_cast<const Label*>(&node)) order.push_back(&node);
    for (auto child = front; child != children.end(); ++child) collectDrawn(**child, order);
}

/// What is drawn over the popup, outside it, and crosses the box.
std::vector<std::string> coveringOf(const Node& root, const Node& covered, const Rect& box) {
    std::vector<const Node*> order;
    collectDrawn(root, order);
    std::vector<std::string> found;
    bool after = false;
    for (const Node* node : order) {
        if (node == &covered || node->isDescendantOf(covered)) {
            after = true;
        } else if (after && !node->worldBox().intersected(box).isEmpty()) {
            const Node* named = node;
            while (named->name().empty() && named->parent()) named = named->parent();
            found.push_back(named->name());
        }
    }
    return found;
}

using GiftList = PlayTest;

// An arm's popup hangs over the icons and rows below its slot.
TEST_F(GiftList, TheArmPopupIsDrawnOverTheRestOfTheList) {
    play("login veteran\ntap Button_Gift\ntap CheckBox_OH\nwait 1\ndrag OHRecruitGiftLayer/ListView 0 250\nwait 1");
    play("tap OHRecruitGiftLayer/@4/Item_1\nsee ArmAttrLayer/equipName");
    Node* popup = &widget("ArmAttrLayer/equipName");
    while (!dynamic_cast<ArmAttrLayer*>(popup)) popup = popup->parent();
    EXPECT_THAT(coveringOf(harness.scene(), *popup, popup->get("Plate").worldBox()), testing::IsEmpty());
    play("tap 20 300\ngone ArmAttrLayer");
}

using SignIn = PlayTest;

// The banner of the day's gain passes by itself; a slot's tip opened while it shows lies over it.
TEST_F(SignIn, ASlotsTipIsDrawnOverTheBannerOfTheDaysGain) {
    play("login veteran\ntap Button_SignIn\nsee AwardBanner\ntap Item_2\nsee ItemNameTTF \"金幣\"");
    const Node& panel = *widget("ItemNameTTF").parent();
    EXPECT_THAT(coveringOf(harness.scene(), *panel.parent(), panel.worldBox()), testing::IsEmpty());
    play("tap Panel_Gray\ngone ItemNameTTF");
}

}  // namespace
}  // namespace game
