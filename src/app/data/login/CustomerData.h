#pragma once

#include <cstdint>
#include <string>

namespace game {

class Net;

/// The account and the world that it plays in.
struct CustomerData {
    int64_t uin = 0;
    std::string enc;  ///< the key of the zone login; never stored or logged
    int regionId = 0;
    int worldId = 0;
    std::string worldName;
};

void sendZoneLogin(Net& zone, const CustomerData& customer);

}  // namespace game
