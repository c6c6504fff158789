/*
 * Lays out a row of icons with counts, the crystals first and then the materials that were gained,
 * lets it unfold and takes itself off the screen after three seconds. The constructor does all of
 * this, so the owner only has to add the banner to a parent.
 */
#include "app/screens/campaign/ResourceBanner.h"
#include "config/Assets.h"
#include "engine/base/Geometry.h"
#include "engine/base/Text.h"
#include "engine/scene/Action.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

namespace game {

using namespace engine;

namespace {

constexpr float kBannerY = 240;
constexpr double kGrowTime = 0.2;
constexpr double kShowTime = 3;

constexpr int kFirstMaterial = 11;
constexpr float kCrystalScale = 0.65f;
constexpr float kMaterialScale = 0.45f;
constexpr float kItemStep = 100;
/// Of the row's middle from the banner's, and of a count from its icon.
constexpr Vec2 kRowOffset{-4, -28};
constexpr Vec2 kCountOffset{32, 0};
constexpr float kCountFontSize = 20;

}  // namespace

ResourceBanner::ResourceBanner(const NodeYield& award) : Sprite("Json/Battle_Level/ui/gongxihuode.png") {
    const auto& materials = award.materials;
    // Must use the same test as the loop below, or the row would stand off centre. With two
    // materials the crystal is 100 left of the row's middle and the materials are at 0 and +100.
    // The crystal has its place even when its count is 0.
    const auto found = std::ranges::count_if(materials, [](int64_t count) { return count > 0; });
    float x = size().width / 2 + kRowOffset.x - found * kItemStep / 2;
    createAwardSp("photo/moneyIcon2/money2.png", kCrystalScale, award.crystal, x);
    for (int i = 0; i < std::ssize(materials); ++i) {
        if (materials[i] <= 0) continue;
        x += kItemStep;
        createAwardSp(formatText("photo/moneyIcon/money%d.png", kFirstMaterial + i), kMaterialScale, materials[i], x);
    }

    setPosition({screenCenter().x, kBannerY}).setScaleY(0);
    runAction(act::scaleTo(kGrowTime, 1));
    // Runs beside the scaling, so the three seconds include the 0.2 s of growth.
    runSequence({act::delay(kShowTime), act::removeSelf()});
}

void ResourceBanner::createAwardSp(std::string_view icon, float iconScale, int64_t count, float x) {
    const Vec2 place{x, size().height / 2 + kRowOffset.y};
    add<Sprite>(icon).setScale(iconScale).setPosition(place);
    add<Label>("X" + std::to_string(count), TTF_FILE::BODY, kCountFontSize)
        .setOutline(Color::black(), 2)
        .setName("Count")
        .setPosition(place + kCountOffset);
}

}  // namespace game
