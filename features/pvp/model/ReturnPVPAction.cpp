/*
 * Sends arena control requests and turns the server's reply into client state or a popup. The
 * reply's result code picks the branch: success moves the state held by MirelPvpManager, while two
 * of the refusals only tell the player why. The closed-arena text is assembled from the open times
 * carried in that same reply, so it needs no further request.
 */
#include "features/pvp/model/ReturnPVPAction.h"

#include "features/pvp/model/MirelPvpManager.h"
#include "features/pvp/model/PvpOpenTime.h"
#include "services/StringsFace.h"
#include "ui/framework/ExtenstionPopupOpen.h"
#include "ui/framework/UIPopupManager.h"

namespace Network::PVP {

using UI::PVP::ControlType;
using UI::PVP::MatchType;
using UI::PVP::PvpState;
using UI::PVP::PVPResponseResult;

bool ReturnPVPAction::Send(int stadium_key, ControlType action, MatchType match_type, Callback callback) {
  KVNF::cs_pvp_stage_control_req req;
  req.set_control_type(static_cast<int>(action));
  req.set_stadium_key(stadium_key);
  req.set_matching_type(static_cast<int>(match_type));
  return BaseProtocol::Send(&req, std::move(callback));
}

std::string ReturnPVPAction::OpenTimeMessage(const KVNF::sc_pvp_stage_control_res& reply) {
  std::string message = StringsFace::Get().Find2("pvpUI_openTime_info");
  for (const KVNF::PvpStageOpenTime& time : reply.open_time()) {
    message += '\n';
    message += PvpOpenTime::From(time).Text("pvpUI_openTime_popup");
  }
  return message;
}

void ReturnPVPAction::OnReceive(std::int64_t /*context*/, const KVNF::sc_pvp_stage_control_res& packet) {
  switch (static_cast<PVPResponseResult>(packet.result())) {
    case PVPResponseResult::SUCCESS:
      if (packet.control_type() == static_cast<int>(ControlType::MatchSearch)) {
        const int matching = packet.matching_type();
        // Kind 0 counts as a ranked search; a kind outside 0 to 2 leaves the state as it was.
        if (matching == 0 || matching == 1) MirelPvpManager::SetPvpState(PvpState::MatchingRank);
        else if (matching == 2) MirelPvpManager::SetPvpState(PvpState::MatchingFriendly);
        // The two calls run in this order, so the manager passes through MatchedSuccess and ends
        // in PvpEnterWait instead of the searching state set just above.
        if (MirelPvpManager::HudCurrentRetryOnIsZero()) {
          MirelPvpManager::SetPvpState(PvpState::MatchedSuccess);
          MirelPvpManager::SetPvpState(PvpState::PvpEnterWait);
        }
      }
      // Stored for any successful action, not only for a search.
      MirelPvpManager::SetControlType(static_cast<ControlType>(packet.control_type()));
      break;
    case PVPResponseResult::NOT_ENOUGH_ITEM:
      Shortcut::Popup::ExtenstionPopupOpen::PresetOneButtonInformationByKey(
          Shortcut::Popup::UIPopupOpen::Get().get(), "pvpUI_ticket_empty_msg");
      break;
    case PVPResponseResult::NOT_OPEN_TIME:
      UIPopupManager::Show(OpenTimeMessage(packet), [] {}, nullptr, true);
      break;
    default:
      break;
  }
}

}  // namespace Network::PVP
