#pragma once

#include <map>

#include "app/data/rewards/SignInData.h"
#include "app/shell/BaseLayer.h"

namespace game {

/// The month's grid of sign-in rewards. Opening it signs the next slot when today is not signed yet.
class SignInLayer : public BaseLayer {
public:
    SignInLayer();

protected:
    void onEnter() override;

private:
    void recastSignPanel();
    void fillGrid(int month);
    void createSignInButton(engine::Node& holder, int slot, const db::SigninDef& row, int nextSlot);
    void setDayAlreadySignIn(int slot);
    void setTotalSignNum(int count);
    void showItemTips(const db::SigninDef& row);
    void onSignInRes(const SignInDone& done);
    void showAward();

    SignInData& signInData_;
    std::map<int, engine::Node*> signInButtons_;
    /// The row that this layer is signing; null while it has sent nothing.
    const db::SigninDef* signInDayInfo_ = nullptr;
    engine::Ticket tickScheduler_;
};

}  // namespace game
