#pragma once

#include <deque>
#include <vector>

#include "app/data/shop/Recruiter.h"
#include "engine/scene/Layer.h"

namespace game {

class NewCardLayer;

/// Reveals recruited cards one after another, each until a tap dismisses it. The music rests meanwhile.
class RecruitReveals : public engine::Layer {
public:
    explicit RecruitReveals(engine::Callback onDismissed) : onDismissed_(std::move(onDismissed)) {}

    /// The cards wait behind any that are still to be shown.
    void showAward(const std::vector<RecruitedCard>& cards);

private:
    void revealFirst();
    void addSkipButton(NewCardLayer& reveal);
    void dismiss();

    /// The first is on show.
    std::deque<RecruitedCard> cards_;
    engine::Callback onDismissed_;
};

}  // namespace game
