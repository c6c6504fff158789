/*
 * Turns materials into arms, arms back into materials, and one arm into another of the same star.
 * make values the materials with worthOf, derives the star from kWorthOfStar and lets drawArm
 * choose; recast uses the same draw without materials, and both give the arm through handOver.
 * What players make is kept in a shared list, which listRecipes shows after one generated recipe
 * for each arm in the table.
 */
#include <array>

#include "db/EquipmentTables.h"
#include "devserver/Registry.h"
#include "devserver/state/forge.pb.h"

namespace devserver {
namespace {

using Materials = google::protobuf::RepeatedPtrField<cs::MoneyItem>;

constexpr int kMostUnits = 10;
constexpr int kMostArms = 10;
constexpr int kKeptRecipes = 60;
/// The worth of the materials from which an arm gets its first to its fourth star.
constexpr std::array kWorthOfStar = {60, 250, 700, 1400};
constexpr int kWeightPerFittingMaterial = 3;
constexpr std::array kSmiths = {"蒲元", "阮師", "馬鈞", "杜預", "韓暨"};

int worthOf(const Materials& materials) {
    int worth = 0;
    for (const cs::MoneyItem& item : materials) {
        // The table counts materials from 1, so kWood becomes row 1.
        const db::StuffDef& stuff = rowOrRefuse(db::stuffDef, item.type() - kWood + 1);
        worth += static_cast<int>(item.num()) * (stuff.arm + stuff.decor + stuff.defen);
    }
    return worth;
}

/// Any arm of the star but `except`; likelier the more of its own materials were used.
int drawArm(Player& player, int star, const Materials& materials, int except = 0) {
    std::vector<int> lots;
    for (const db::ArmDef& arm : db::armDef) {
        if (arm.star != star || arm.id == except) continue;
        const auto fitting =
            std::ranges::count_if(materials, [&](const auto& item) { return contains(arm.fuseType, item.type()); });
        // An arm is entered once, plus three times for each entry of materials that it is made of:
        // two fitting entries give 7 lots, against 1 for an arm with none. Entries count here, not
        // the units in them.
        lots.insert(lots.end(), 1 + kWeightPerFittingMaterial * fitting, arm.id);
    }
    if (lots.empty()) refuse(kBadRequestTip);
    return player.random().pick(lots);
}

cs::RecipeRecord recipeOf(const db::ArmDef& arm, const std::string& smith, int64_t time) {
    cs::RecipeRecord recipe;
    recipe.set_armid(arm.id);
    recipe.set_icon(arm.icon);
    recipe.set_star(arm.star);
    recipe.set_name(smith);
    recipe.set_time(time);
    return recipe;
}

void handOver(Player& player, int armId, cs::ArmMachiningRes& answer) {
    answer.set_armid(armId);
    answer.set_armwid(player.grantArm(armId).wid());
}

void make(Player& player, const cs::ArmMachiningReq& request, cs::ArmMachiningRes& answer) {
    const Materials& materials = request.make().moneys();
    int64_t units = 0;
    for (const cs::MoneyItem& item : materials) {
        if (item.type() < kWood || item.type() > kRareStone || item.num() < 1 || item.num() > kMostUnits)
            refuse(kBadRequestTip);
        player.pay(item.type(), item.num());
        units += item.num();
    }
    if (units < 1 || units > kMostUnits) refuse(kBadRequestTip);

    const int worth = worthOf(materials);
    // Counts the thresholds reached, so a worth of 250 to 699 gives 2 stars. Below 60 none is
    // reached, and the arm still gets one star.
    const int star = std::max<int>(1, std::ranges::count_if(kWorthOfStar, [&](int needed) { return worth >= needed; }));
    const db::ArmDef& arm = rowOf(db::armDef, drawArm(player, star, materials));
    handOver(player, arm.id, answer);
    player.record(Deed::Forge, star);

    auto& made = *player.shared<state::Recipes>().mutable_made();
    cs::RecipeRecord& recipe = *made.Add() = recipeOf(arm, player.account().name(), player.now());
    *recipe.mutable_moneys() = materials;
    // The oldest stands in front, and one recipe is added at a time, so a single removal keeps the
    // list at 60.
    if (made.size() > kKeptRecipes) made.erase(made.begin());
}

void dismantle(Player& player, const cs::ArmMachiningReq& request, cs::ArmMachiningRes&) {
    if (request.fuse().arms().empty() || request.fuse().arms_size() > kMostArms) refuse(kBadRequestTip);
    for (const cs::ArmRecord& named : request.fuse().arms()) {
        // The range is evaluated once, so takeArm is called once for an arm, however many
        // materials it gives back. Entries of 0 are empty places.
        for (const int material : rowOf(db::armDef, player.takeArm(named.wid()).armid()).fuseType) {
            if (material > 0) player.earn(material, 1);
        }
    }
}

void recast(Player& player, const cs::ArmMachiningReq& request, cs::ArmMachiningRes& answer) {
    const db::ArmDef& old = rowOf(db::armDef, player.takeArm(request.recast().arm().wid()).armid());
    player.pay(kDiamond, old.recastMoneyNum);
    // Leaving out the old id means that a recast never draws the same kind of arm again. If no
    // other arm has that star, drawArm refuses.
    handOver(player, drawArm(player, old.star, {}, old.id), answer);
}

/// The arm's own materials in turn, until they are worth its star.
void fillMaterials(const db::ArmDef& arm, Materials& materials) {
    const int kinds = static_cast<int>(std::ranges::count_if(arm.fuseType, [](int type) { return type > 0; }));
    // Stops at ten units, the most that make accepts. An arm of two kinds gets one entry each in
    // units 0 and 1, and unit 2 raises the first entry to 2. The index runs over the first entries
    // of fuseType, so the filled ones have to stand before the empty ones.
    for (int unit = 0; kinds > 0 && unit < kMostUnits && worthOf(materials) < kWorthOfStar.at(arm.star - 1); ++unit) {
        cs::MoneyItem& item = unit < kinds ? *materials.Add() : materials[unit % kinds];
        item.set_type(arm.fuseType[unit % kinds]);
        item.set_num(item.num() + 1);
    }
}

void listRecipes(Player& player, const cs::CsArmSearchReq&, cs::CsArmSearchRes& answer) {
    constexpr int64_t kDay = 86400;
    auto& records = *answer.mutable_record()->mutable_record();
    for (const db::ArmDef& arm : db::armDef) {
        const int n = records.size();
        // n is the number of recipes before this one: the sixth arm has n = 5, gets the first
        // smith again and is dated six days back.
        cs::RecipeRecord& recipe = *records.Add() =
            recipeOf(arm, kSmiths[n % kSmiths.size()], player.now() - (n + 1) * kDay);
        fillMaterials(arm, *recipe.mutable_moneys());
    }
    records.MergeFrom(player.shared<state::Recipes>().made());
}

}  // namespace

void installForge(Registry& on) {
    on.operation(cs::ArmMachiningReq::FORGE, make);
    on.operation(cs::ArmMachiningReq::FUSE, dismantle);
    on.operation(cs::ArmMachiningReq::RECAST, recast);
    on.operation(cs::CsArmSearchReq::ALL, listRecipes);
}

}  // namespace devserver
