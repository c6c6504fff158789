#pragma once

#include <optional>
#include <vector>

#include "app/data/Model.h"
#include "app/data/equipment/Arm.h"
#include "engine/base/Geometry.h"

namespace game {

/// What an equip request did to a card. Slots count from 0.
struct ArmChange {
    bool isPutDown = false;
    int slot = 0;
    int armId = 0;
    Wid armWid = 0;
};

namespace EVENT_CODE {
/// An equip request succeeded.
inline constexpr engine::Event<ArmChange> UPDATEARM{"updateArm"};
/// The server reported a change of the bag that concerns this arm.
inline constexpr engine::Event<Wid> CHGARM{"chgArm"};
}  // namespace EVENT_CODE

/// The bag of spare arms. Those that are worn belong to their cards.
class ArmManager : public engine::EventSource {
public:
    explicit ArmManager(Net& net);

    /// The capacity.
    int getMaxSlot() const { return maxSlot_; }
    void setMaxSlot(int capacity) { maxSlot_ = capacity; }
    int getArmCount() const { return static_cast<int>(arms_.size()); }

    /// The live list, in order of arrival or of the last sort.
    const std::vector<Arm>& getArmList() const { return arms_; }
    std::vector<Arm> getArmListByType(ArmType type) const;
    std::optional<Arm> getArmByWid(Wid wid) const;
    /// By type, and within one by descending id.
    void sortByArmTypeUp();

    void createArm(const cs::ArmRecord& record);
    void removeArm(Wid wid);
    void removeAllArms() { arms_.clear(); }

    /// Asks to put an arm of the bag into a card's slot, counted from 0. False, and nothing sent, when it is not there.
    bool sendPutOn(Wid armWid, int cardId, Wid cardWid, int slot);
    /// Asks to take the arm that a card wears out of that slot.
    void sendPutDown(const Arm& arm, int cardId, Wid cardWid, int slot);

    /// The colour in which the name of this kind of arm is drawn.
    static engine::Color getArmColorById(int armId);

private:
    void sendArmReq(std::string_view operation, const Arm& arm, int cardId, Wid cardWid, int slot);
    void onArmRes(const cs::CsArmRes& answer);
    void onArmChgRes(const cs::CsArmInfoChgRes& change);

    Net& net_;
    std::vector<Arm> arms_;
    int maxSlot_ = 0;
    engine::Subscription answers_;
    engine::Subscription changes_;
};

}  // namespace game
