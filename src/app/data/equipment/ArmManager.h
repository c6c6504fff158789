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
    Wid cardWid = 0;  ///< the card that now wears the arm, or wore it
};

namespace EVENT_CODE {
/// An equip request succeeded; the card of the bag that it named, while she is there, wears what it asked for.
inline constexpr engine::Event<ArmChange> UPDATEARM{"updateArm"};
/// The server reported a change of the bag that concerns this arm.
inline constexpr engine::Event<Wid> CHGARM{"chgArm"};
}  // namespace EVENT_CODE

class CardManager;

/// The bag of spare arms. Those that are worn belong to their cards.
class ArmManager : public engine::EventSource {
public:
    /// An accepted equip request changes the card of the bag that it named.
    ArmManager(Net& net, CardManager& cards);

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
    /// An answer names no card, so the request that it answers tells which card it concerns.
    struct Request {
        int slot;
        Wid armWid;
        Wid cardWid;
    };

    void sendArmReq(std::string_view operation, const Arm& arm, int cardId, Wid cardWid, int slot);
    void onArmRes(const cs::CsArmRes& answer);
    void onArmChgRes(const cs::CsArmInfoChgRes& change);

    Net& net_;
    CardManager& cards_;
    std::vector<Arm> arms_;
    std::vector<Request> requests_;
    int maxSlot_ = 0;
    engine::Subscription answers_;
    engine::Subscription changes_;
};

}  // namespace game
