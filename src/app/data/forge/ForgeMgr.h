#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/data/Model.h"
#include "app/data/equipment/Arm.h"

namespace game {

class ArmManager;

struct StuffAmount {
    int type;  ///< a money type, 11 to 17
    int num;

    bool operator==(const StuffAmount&) const = default;
};
using StuffList = std::vector<StuffAmount>;

/// An arm that some player made, and from what.
struct ForgeRecipe {
    std::string name;
    int armId;
    int64_t time;
    int star;
    StuffList stuffs;
};

/// What lies on the forge's plate, the outcome of the last operation, and the recipes.
/// Plate positions count from 0; materials are named by their money type.
class ForgeMgr : public engine::EventSource {
public:
    static constexpr engine::Event<StuffList> GETFORMULA{"FORMULA_GET"};
    static constexpr int kPlateCapacity = 10;
    static constexpr int kStuffKinds = 7;

    struct ForgeResult {
        int id;
        Wid wid;
    };

    ForgeMgr(Net& net, const PlayerRecord& player, const ArmManager& arms);

    /// Forgets all that belongs to a visit of the forge.
    void initData();

    void addUseStuff(int type) { useStuffs_.push_back(type); }
    const std::vector<int>& getUseStuff() const { return useStuffs_; }
    int getStuffNum() const { return static_cast<int>(useStuffs_.size()); }
    void removeStuffByIdx(int position) { useStuffs_.erase(useStuffs_.begin() + position); }
    void removeAllUseStuff() { useStuffs_.clear(); }
    /// The units counted per material, in the order of each material's first unit.
    StuffList stuffConvert() const;

    /// The plate keeps the arm itself, so that a change of the bag cannot put another in its place.
    void addFuseArm(const Arm& arm) { fuseArms_.push_back(arm); }
    const std::vector<Arm>& getFuseArm() const { return fuseArms_; }
    int getArmNum() const { return static_cast<int>(fuseArms_.size()); }
    bool isOnPlate(Wid wid) const;
    void removeArmByIdx(int position) { fuseArms_.erase(fuseArms_.begin() + position); }
    void removeAllFuseArm() { fuseArms_.clear(); }
    const std::vector<Arm>& getAllArms() const;
    bool isBagFull() const;

    // Each request forgets the earlier result of its kind.
    void onForgeReq();
    void onFuseReq();
    /// Recasts the arm of the forge result; nothing without one.
    void onRecastReq();

    /// Nothing until a make or a recast has succeeded.
    const std::optional<ForgeResult>& forgeResult() const { return forgeResult_; }
    /// The result's arm as the bag has it, or else as the table does.
    std::optional<Arm> forgedArm() const;
    void resetForgeResult() { forgeResult_.reset(); }
    bool fuseResult() const { return fuseResult_; }
    void resetFuseResult() { fuseResult_ = false; }
    /// How the stocks have changed since the last dismantle request.
    StuffList fuseGains() const;

    void onFormulaReq();
    /// Newest first.
    std::vector<ForgeRecipe> getFormula(int star) const;
    /// What the player lacks for it, as one text; empty when all is in stock.
    std::string shortageOf(const StuffList& stuffs) const;
    void setFormula(const StuffList& stuffs) { dispatchEvent(GETFORMULA, stuffs); }

    int64_t stockOf(int type) const;
    /// The money types of the materials, in the order of the list.
    static std::vector<int> stuffTypes();

private:
    void onForgeRes(const cs::ArmMachiningRes& answer);
    void onFormulaRes(const cs::CsArmSearchRes& answer);

    Net& net_;
    const PlayerRecord& player_;
    const ArmManager& arms_;
    std::vector<int> useStuffs_;
    std::vector<Arm> fuseArms_;
    std::optional<ForgeResult> forgeResult_;
    bool fuseResult_ = false;
    std::map<int, int64_t> stocksBeforeFuse_;
    std::map<int, std::vector<ForgeRecipe>> allFormula_;
    engine::Subscription answers_;
    engine::Subscription recipes_;
};

}  // namespace game
