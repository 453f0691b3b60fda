/*
 * Shows the player why the server refused a change to the land's settings.
 */
#include "features/privateland/data/ReturnPrivateLandManagement.h"

#include "services/HudFace.h"

namespace Network::PrivateLand {

namespace {

// The message numbers do not follow the results (1 gives 15, 2 gives 13), so each is listed. Null
// means there is nothing to show.
const char* ReturnPrivateLandManagementRefusalMessage(std::int32_t result) {
  switch (result) {
    case 1: return "housing_sysmsg_15";
    case 2: return "housing_sysmsg_13";
    case 3: return "housing_sysmsg_16";
    case 4: return "housing_sysmsg_17";
    case 5: return "housing_sysmsg_18";
    default: return nullptr;
  }
}

}  // namespace

void ReturnPrivateLandManagement::OnReceive(std::int64_t /*context*/, const KVNF::sc_housing_info_change_res& packet) {
  if (const char* key = ReturnPrivateLandManagementRefusalMessage(packet.result())) HudFace::Get().OpenTopMessageByKey(key);
}

}  // namespace Network::PrivateLand
