/*
 * Requests a PvP type's stage information, stores the reply in the shared data context and the
 * manager, and announces a season reward if the reply carries one. The data is stored before the
 * announcement is considered, so a reply without a reward or without a matching rating row still
 * updates the arena. The popup is built section by section and appears on Execute.
 */
#include "features/pvp/model/ReturnPVPInformation.h"

#include "data/rows/GamePvpData.h"
#include "data/rows/GamePvpTypeData.h"
#include "engine/core/Log.h"
#include "features/pvp/model/MirelPvpDataContext.h"
#include "features/pvp/model/MirelPvpManager.h"
#include "services/StringsFace.h"
#include "ui/framework/ContextPopupItemIcon.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/UIPopupOpen.h"
#include "util/CompositeFormat.h"

namespace Network::PVP {

bool ReturnPVPInformation::Send(int pvp_type, Callback callback) {
  KVNF::cs_pvp_stage_info_req req;
  req.set_pvp_type(pvp_type);
  return BaseProtocol::Send(&req, std::move(callback));
}

std::optional<std::string> ReturnPVPInformation::SeasonRewardTitle(const KVNF::sc_pvp_stage_info_res& reply,
                                                                   const KVNF::PvpSeasonReward& reward) {
  const GamePvpTypeData::ConstPtr type = GamePvpTypeData::Get(reply.pvp_type());
  if (!type) return std::nullopt;
  // The rating row is looked up by the type's pvpType text together with the grade, so both rows
  // must exist for a title to come back.
  const GamePvpData::Ptr rating = GamePvpData::Find(type->pvpType, reward.rank());
  if (!rating) return std::nullopt;
  StringsFace& strings = StringsFace::Get();
  const std::string grade = strings.Find2(rating->name);
  // A ranking below 1 means the reward is for the grade alone; ranking 5 would take the other
  // text, with the grade's name and 5.
  if (reward.ranking() < 1) return CompositeFormat::Format(strings.Find2("pvpUI_seasonReward_Title"), {grade});
  return CompositeFormat::Format(strings.Find2("pvpUI_seasonReward_Title_rank"), {grade, reward.ranking()});
}

void ReturnPVPInformation::OnReceive(std::int64_t /*context*/, const KVNF::sc_pvp_stage_info_res& packet) {
  MirelPvpDataContext::Instance().pvpData.SetData(packet);
  MirelPvpManager::SetRank(packet.rank());
  if (packet.season_rewards_size() == 0) return;
  const KVNF::PvpSeasonReward& reward = packet.season_rewards(0);
  // The announcement needs the grade's name: without its row it is not shown.
  const std::optional<std::string> title = SeasonRewardTitle(packet, reward);
  if (!title) {
    engine::Log::Warning("pvp", "no rating row of grade {} for the season reward", reward.rank());
    return;
  }
  using namespace UI::Common::PopupWindow;
  std::shared_ptr<Shortcut::Popup::UIPopupOpen> node = Shortcut::Popup::UIPopupOpen::Get();
  // Sections are added in reading order: title, item icons, then the post box note.
  node->AddContens<ContextPopupText>()->SetMiddleSize(*title);
  node->AddContens<ContextPopupItemIcon>()->Set(
      std::vector<KVNF::InvenItem>(reward.rewards().begin(), reward.rewards().end()));
  node->AddContens<ContextPopupText>()->SetSmallSizeByKey("pvpUI_seasonReward_postBox");
  node->Execute();
}

}  // namespace Network::PVP
