#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/connector/records/pvp_ranking.pb.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkOptionAttribute.h"

namespace Network::PVP {

// Stage information of a PvP type: the season, grade, rating, tickets and
// open times. A reply fills the PvP data and the player's grade, and
// announces a finished season's first reward in a popup.
class ReturnPVPInformation : public BaseProtocol<KVNF::sc_pvp_stage_info_res, KVNF::cs_pvp_stage_info_req> {
 public:
  static constexpr OptionAttribute Option{AGENTTYPE::FIELD, false};

  static bool Send(int pvp_type, Callback callback = nullptr);

  // The announcement's title: the grade's name, and the place when the
  // reward is by place; none without the grade's rating row.
  static std::optional<std::string> SeasonRewardTitle(const KVNF::sc_pvp_stage_info_res& reply,
                                                      const KVNF::PvpSeasonReward& reward);

 protected:
  void OnReceive(std::int64_t context, const KVNF::sc_pvp_stage_info_res& packet) override;
};

}  // namespace Network::PVP
