#pragma once

#include <cstdint>
#include <string>

#include "features/pvp/model/PvpTypes.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::PVP {

// Stage control: go to the waiting room, start or cancel matching, quit,
// retry. A successful reply moves the PvP state (a started search queues
// for its match kind) and keeps its action as the last one; a missing
// ticket and a closed arena show their texts; other failures are silent.
class ReturnPVPAction : public BaseProtocol<KVNF::sc_pvp_stage_control_res, KVNF::cs_pvp_stage_control_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};

  static bool Send(int stadium_key, UI::PVP::ControlType action, UI::PVP::MatchType match_type,
                   Callback callback = nullptr);

  // "pvpUI_openTime_info" and one line per opening period.
  static std::string OpenTimeMessage(const KVNF::sc_pvp_stage_control_res& reply);

 protected:
  void OnReceive(std::int64_t context, const KVNF::sc_pvp_stage_control_res& packet) override;
};

}  // namespace Network::PVP
