/*
 * Fits the shared card view out for the player's row, and adds the mark that shows how scouting
 * changed a card.
 */
#include "app/screens/battle/cards/PlayerLayer.h"

#include "app/screens/battle/effects/SkillLayer.h"
#include "app/shell/AssetPaths.h"
#include "app/shell/GameArmature.h"
#include "engine/scene/Armature.h"
#include "engine/scene/Sprite.h"

namespace game {

using namespace engine;

namespace {

constexpr int kSpyMarkZ = 100;
constexpr float kSpyMarkScale = 4;
constexpr float kRaisedMarkLift = 20;
constexpr double kSpyMarkDelay = 1;
constexpr double kSpyMarkStagger = 0.1;

}  // namespace

const BaseRoleLayer::SideValues PlayerLayer::kValues{
    .side = FightSide::PLAYER_SIDE,
    .forward = 1,
    .restingHeight = 30,
    .speaksStratagems = true,
    .sweepPortrait = &SkillLayer::playPlayerAnime,
    .zWhenHit = [](int) { return 100; },
    .restoresZ = true,
};

PlayerLayer::PlayerLayer(std::string_view layoutPath, const CardPtr& card, Seat seat)
    : BaseRoleLayer(layoutPath, card, seat, kValues) {
    image("CardName").setTexture(Common::getCardNameIconById(card->getGroupId()));
    // Either the god look or the ordinary frame and background is set here, never both.
    if (isGod()) {
        addGodLook();
    } else {
        showFrame(card->getQuality());
        showBackground(card->getQuality());
    }
}

void PlayerLayer::addSpyBuff(int spy, int position) {
    // Only 1 means raised; any other value, 0 included, gets the lowered mark.
    const bool raised = spy == 1;
    Node& frame = get("CardBorder");
    const Vec2 place = frame.size().center() + Vec2(0, raised ? kRaisedMarkLift : 0);
    Armature& mark = frame.addChild(Common::createGameArmature("tishengxiajiang", place, kSpyMarkScale), kSpyMarkZ);
    mark.hide();
    // The mark is created at once but stays hidden until its turn: position 1 lights up after 1.1
    // seconds, position 6 after 1.6.
    after(position * kSpyMarkStagger + kSpyMarkDelay,
          [&mark, raised] { mark.play(raised ? "tisheng" : "xiajiang").show(); });
}

}  // namespace game
