#include "devserver/RoleDetail.h"

#include "wire/Frame.h"

namespace devserver {

namespace {

/// The most that the tags and lengths of the four parts take.
constexpr size_t kEnvelopeBytes = 16;

}  // namespace

cs::DetailInfoRes roleDetail(const state::Account& account) {
    cs::DetailInfoRes detail;
    *detail.mutable_card() = account.cards();
    *detail.mutable_team() = account.teams();
    *detail.mutable_arm() = account.arms();
    *detail.mutable_section() = account.frontier();
    return detail;
}

int64_t roleDetailRoom(const state::Account& account) {
    const size_t size = kEnvelopeBytes + account.cards().ByteSizeLong() + account.teams().ByteSizeLong() +
                        account.arms().ByteSizeLong() + account.frontier().ByteSizeLong();
    return static_cast<int64_t>(game::kMaxBodySize) - static_cast<int64_t>(size);
}

}  // namespace devserver
