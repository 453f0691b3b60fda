/*
 * Turns the server's answer to a housing action into its local effects: a publication after a
 * successful remove-all, or a message after a refusal. The dissolve step comes last and does not
 * depend on either.
 */
#include "features/privateland/data/ReturnPrivateLandAction.h"

#include "features/privateland/data/PrivateLandAction.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/SourcePrivateLandObjectRemoveAll.h"
#include "services/HudFace.h"

namespace Network::PrivateLand {

namespace {

// Gives null for a result without a message of its own, which the caller tests before it opens
// anything.
const char* RefusalMessage(std::int32_t result) {
  switch (static_cast<PrivateLandResult>(result)) {
    case PrivateLandResult::PROTO_HOUSING_RESULT_ERROR_FAVORITE_COUNT_OVER: return "housing_sysmsg_33";
    case PrivateLandResult::PROTO_HOUSING_RESULT_ERROR_CHECK_COST_VALUE_OVER: return "housing_sysmsg_6";
    case PrivateLandResult::PROTO_HOUSING_RESULT_ERROR_CHECK_INVEN_OVER: return "chStorage_overslot_inven";
    case PrivateLandResult::PROTO_HOUSING_RESULT_ERROR_INSUFFICIENT_CONDITIONS: return "comn_equip_not_condition";
    default: return nullptr;
  }
}

}  // namespace

void ReturnPrivateLandAction::OnReceive(std::int64_t /*context*/, const KVNF::sc_housing_action_res& packet) {
  using Data::PrivateLand::PrivateLandAction;
  if (packet.result() == kResultSuccess) {
    if (packet.action() == static_cast<std::int32_t>(PrivateLandAction::ObjectRemoveAll)) {
      Data::PrivateLand::SourcePrivateLandObjectRemoveAll::Get().Update();
    }
  } else if (const char* key = RefusalMessage(packet.result())) {
    HudFace::Get().OpenTopMessageByKey(key);
  }
  // Compares the context inside the packet, not the unused parameter. It stands outside the
  // branches so that a refused dissolve clears the selection too.
  if (packet.context() == Data::PrivateLand::kContextSelectDissolve) Data::PrivateLand::Main::SelectDissolve();
}

}  // namespace Network::PrivateLand
