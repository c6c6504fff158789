#pragma once

#include <string_view>

#include "app/data/cards/CommentManager.h"
#include "engine/scene/Layer.h"

namespace game {

/// Asks for the comments on a card or a section when it enters, and lets them fly across the screen once.
class BarrageLayer : public engine::Layer {
public:
    /// Its place in its host.
    static constexpr int kZ = 99;

    explicit BarrageLayer(CommentSubject subject) : subject_(subject) {}

protected:
    void onEnter() override;

private:
    void playBarrage(const CommentReply& reply);
    engine::Label& createBarrage(std::string_view text);
    void showAllBarrages(const std::vector<engine::Label*>& barrages);

    CommentSubject subject_;
    bool showOnce_ = true;
};

}  // namespace game
