/*
 * Fits the shared card view out for the upper row. The constructor hands the base this side's
 * values and then dresses the layout from the card; the arena setters later replace parts of that
 * look.
 */
#include "app/screens/battle/cards/MonsterLayer.h"

#include "app/screens/battle/effects/SkillLayer.h"
#include "app/shell/AssetPaths.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Sprite.h"

namespace game {

using namespace engine;

namespace {

constexpr int kGoldBorder = 1;
constexpr int kSilverBorder = 2;

}  // namespace

// The base keeps a reference to these values, so they must outlive every view. Slot 7 gives a hit
// height of 70, slot 12 gives 120.
const BaseRoleLayer::SideValues MonsterLayer::kValues{
    .side = FightSide::MONSTER_SIDE,
    .forward = -1,
    .restingHeight = 27,
    .speaksStratagems = false,
    .sweepPortrait = &SkillLayer::playEnemyAnime,
    .zWhenHit = [](int slot) { return 10 * slot; },
    .restoresZ = false,
};

MonsterLayer::MonsterLayer(std::string_view layoutPath, std::shared_ptr<MonsterCard> card, Seat seat)
    : BaseRoleLayer(layoutPath, std::move(card), seat, kValues) {
    if (const std::string name = Common::getCardNameIconById(getId()); files().exists(name)) {
        image("CardName").setTexture(name).show();
    }
    showFrame(getCard().getQuality());
    showBackground(getCard().getQuality());
    // The boss border has to follow showFrame(), which would otherwise replace it.
    if (getCard().getBorder() == kGoldBorder)
        image("CardBorder").setTexture("Json/cardTemplate/typeBorder/bossgold.png");
    if (getCard().getBorder() == kSilverBorder)
        image("CardBorder").setTexture("Json/cardTemplate/typeBorder/bosssliver.png");
    if (isGod()) addGodLook();
}

// A layout without the badge is left as it is.
void MonsterLayer::setPvpMonsterGrade(int grade) {
    if (auto* badge = find<Sprite>("GradePic")) {
        badge->setTexture(fmt::format("Json/EditCard/cardUI/grade/grade_{}.png", grade));
    }
}

}  // namespace game
