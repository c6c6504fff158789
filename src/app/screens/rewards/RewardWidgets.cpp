/*
 * Draws reward icons, claim marks and pulsing dots on nodes that the caller passes in. Each
 * function may be called again on the same node: it replaces what an earlier call left there
 * rather than adding to it.
 */
#include "app/screens/rewards/RewardWidgets.h"

#include "app/shell/AssetPaths.h"
#include "db/CardTables.h"
#include "engine/base/Text.h"
#include "engine/ui/Button.h"

namespace game {

using namespace engine;

namespace {

// Marks the icon among the slot's children, so that the next createIconByType removes it and
// leaves the labels alone.
constexpr int64_t kIconTag = 1000;
constexpr int kIconZ = -1;
constexpr float kNameDrop = 30;
constexpr double kPulseTime = 1;

}  // namespace

Node* createIconByType(Node& slot, const db::Reward& reward, IconScales scales) {
    slot.removeChildrenByTag(kIconTag);
    auto icon = makeItemIcon(reward.kind, reward.id, scales);
    return icon ? &slot.addChild(std::move(icon), kIconZ).setTag(kIconTag).centerInParent() : nullptr;
}

void showGiftIcon(Node& slot, const db::Reward& reward, float armScale) {
    slot.setVisible(!reward.empty());
    const IconScales scales{.arm = armScale};
    Node* icon = createIconByType(slot, reward, scales);
    if (!icon || reward.kind != db::RewardKind::CARD) return;
    icon->add<Sprite>(Common::getCardNameIconById(db::cardDef.require(reward.id)->groupid, Common::CardNameSize::Label))
        .setScale(scales.tile)
        .setY(-kNameDrop);
}

// A claimed row hides its button. A locked one hides it too unless dimsButton is set, when it
// shows but can't be pressed.
void showClaimState(Node& row, const ClaimWidgets& widgets, ClaimState state) {
    const bool locked = state == ClaimState::Locked;
    const bool claimable = state == ClaimState::Claimable;
    row.get<Button>(widgets.button).setEnabled(claimable).setVisible(claimable || (locked && widgets.dimsButton));
    row.get(widgets.lockedMark).setVisible(locked);
    row.get(widgets.claimedMark).setVisible(state == ClaimState::Claimed);
}

void setPulsing(Node& dot, bool shown, float firstScale, float secondScale) {
    // Stops the earlier pulse first; otherwise repeated calls would run several at once on one
    // dot.
    dot.setVisible(shown).stopAllActions();
    if (!shown) return;
    dot.runAction(
        act::forever(act::sequence({act::scaleTo(kPulseTime, firstScale), act::scaleTo(kPulseTime, secondScale)})));
}

}  // namespace game
