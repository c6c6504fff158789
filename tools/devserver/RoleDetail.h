#pragma once

#include <cstdint>

#include "devserver/state/account.pb.h"

namespace devserver {

/// The account's bags, teams and frontier as the client loads them.
cs::DetailInfoRes roleDetail(const state::Account& account);

/// The bytes by which the role detail may still grow and fit one frame.
int64_t roleDetailRoom(const state::Account& account);

}  // namespace devserver
