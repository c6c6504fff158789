#pragma once

#include "devserver/Server.h"
#include "proto/login.pb.h"

namespace devserver {

/// A world of each kind that the login screen tells apart. All of them lead to the same zone and account.
cs::DirRes worldList(const Ports& ports);

}  // namespace devserver
