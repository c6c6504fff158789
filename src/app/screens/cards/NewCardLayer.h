#pragma once

#include <optional>
#include <string_view>

#include "app/data/Model.h"
#include "db/CardTables.h"
#include "engine/scene/Audio.h"
#include "engine/scene/Layer.h"

namespace engine {
class Armature;
class Layout;
}  // namespace engine

namespace game {

/// The reveal of a card that the player has just received. Only "moreBtn" takes touches; the opener removes it.
class NewCardLayer : public engine::Layer {
public:
    /// `dropCard` tells a battle drop from a recruit. Without a card it shows the arm and is finished at once.
    NewCardLayer(int cardId, int armId, Wid wid, bool dropCard);

    bool isNewCardAniOver() const { return bShowAniOver_; }
    void setNewCardAniOver() { bShowAniOver_ = true; }
    /// Jumps to where the card stands revealed, and counts as finished.
    void skipToAniEnded();
    /// Where a tap belongs to "moreBtn", in screen coordinates; empty when there is no such button.
    engine::Rect btnRect() const { return btnRect_; }
    /// Spreads her words over up to three lines of 72 bytes; a longer text is not shown.
    void setStringWithLength(std::string_view dialog);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void showCard(const db::CardDef& kind, Wid wid);
    void showArm(int armId);
    void playDrop(const db::CardDef& kind, bool fromStart);
    void showDetail(Wid wid);

    engine::Layout& uiWidget_;
    engine::Armature* animation_ = nullptr;
    engine::Rect btnRect_;
    std::optional<engine::Audio::EffectId> soundIdx_;
    bool bShowAniOver_ = false;
};

}  // namespace game
