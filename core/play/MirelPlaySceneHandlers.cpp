// MirelPlayScene: the handler table and the small field handlers that hand
// an answer to the feature that asked, show a popup or log.
#include "core/play/MirelPlayScene.h"
#include "services/ActorsFace.h"
#include "services/ChatFace.h"
#include "services/MiniGamesFace.h"
#include "services/PrivateLandFace.h"
#include "services/WorldMapFace.h"
#include "engine/core/Log.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/freefight.pb.h"
#include "net/connector/records/friend_postbox.pb.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/movement.pb.h"
#include "net/connector/records/player_option.pb.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "net/connector/records/quest.pb.h"
#include "net/connector/records/shop.pb.h"
#include "net/connector/records/tower_map.pb.h"
#include "services/ConnectorFace.h"
#include "net/connector/AgentTypes.h"
#include "net/session/MirelEnterPacketContext.h"
#include "services/UIFrameworkFace.h"
#include "services/StringsFace.h"

namespace {

constexpr const char* kMirelPlaySceneHandlersTag = "MirelPlayScene";
// Shown when the saved recall place has no tag.
constexpr const char* kRecallNoStageName = "PLZ SETUP STAGE NAME";

engine::Vector3 MirelPlaySceneHandlersToVector(const KVNF::Position& p) { return engine::Vector3(p.x(), p.y(), p.z()); }

}  // namespace

// Binds a method to AGENTTYPE::FIELD, so the whole table listens to one agent. It is undefined
// right after the table.
#define PLAY_HANDLER(Method) MIREL_NETWORK_METHOD(MirelPlayScene, Method, AGENTTYPE::FIELD, false)

// The table is a function-local static: it is built at the first call, and later calls return the
// same object. A new On_sc_ method needs its own row here, because nothing else in this function
// picks it up.
const MirelNetworkMethodTable<MirelPlayScene>& MirelPlayScene::NetworkMethods() {
  static const MirelNetworkMethodTable<MirelPlayScene> table = {
      PLAY_HANDLER(On_sc_channel_playstart_res),
      PLAY_HANDLER(On_sc_channel_relaystart_res),
      PLAY_HANDLER(On_sc_channel_command_push),
      PLAY_HANDLER(On_sc_channel_add_push),
      PLAY_HANDLER(On_sc_channel_del_push),
      PLAY_HANDLER(On_sc_channel_update_push),
      PLAY_HANDLER(On_sc_channel_update_position_push),
      PLAY_HANDLER(On_sc_channel_add_start_push),
      PLAY_HANDLER(On_sc_channel_extra_field_push),
      PLAY_HANDLER(On_sc_channel_log_push),
      PLAY_HANDLER(On_sc_channel_ghost_push),
      PLAY_HANDLER(On_sc_channel_clear_all_nextaction_res),
      PLAY_HANDLER(On_sc_teleport_recall_list_res),
      PLAY_HANDLER(On_sc_teleport_recall_save_res),
      PLAY_HANDLER(On_sc_ttower_control_res),
      PLAY_HANDLER(On_sc_ttower_reward_gauge_res),
      PLAY_HANDLER(On_sc_postboxlist_res),
      PLAY_HANDLER(On_sc_postboxreceive_res),
      PLAY_HANDLER(On_sc_npc_position_res),
      PLAY_HANDLER(On_sc_detail_pc_info_res),
      PLAY_HANDLER(On_sc_login_unregister_res),
      PLAY_HANDLER(On_sc_gamecenter_ranking_list_res),
      PLAY_HANDLER(On_sc_gamecenter_ranking_set_res),
      PLAY_HANDLER(On_sc_market_action_res),
      PLAY_HANDLER(On_sc_pc_option_change_res),
      PLAY_HANDLER(On_sc_pc_mode_change_res),
      PLAY_HANDLER(On_sc_cheat_action_res),
      PLAY_HANDLER(On_sc_freefight_control_res),
      PLAY_HANDLER(On_sc_freefight_effect_push),
  };
  return table;
}

#undef PLAY_HANDLER

void MirelPlayScene::SendRecallListRequest() {
  ConnectorFace::Get().Send(AGENTTYPE::FIELD, KVNF::cs_teleport_recall_list_req());
}

void MirelPlayScene::SendRecallSaveRequest() {
  ConnectorFace::Get().Send(AGENTTYPE::FIELD, KVNF::cs_teleport_recall_save_req());
}

// Middle step of the recall exchange. SendRecallListRequest asks, this answer opens the popup, its
// confirm button sends the save request, and On_sc_teleport_recall_save_res stores the new tag.
void MirelPlayScene::On_sc_teleport_recall_list_res(AGENTTYPE, std::int64_t,
                                                    const KVNF::sc_teleport_recall_list_res& res) {
  // The answer names the saved place by its tag; without one the fixed
  // text stands in.
  const std::string region = res.tagid().empty() ? std::string(kRecallNoStageName) : res.tagid();
  UIFrameworkFace::MessageBox popup;
  popup.text = "현재 귀환 저장 지역 \n" + region + "\n현재 위치를 저장 하시겠습니까?";
  popup.withBackground = false;
  popup.confirmText = "저장";
  // The lambda captures nothing, so the stored callback holds no pointer to the scene.
  // SendRecallSaveRequest therefore has to stay static.
  popup.onConfirm = [] { SendRecallSaveRequest(); };
  // Declining sends no request, so the saved place stays as it was.
  popup.onCancel = [] {};
  UIFrameworkFace::Get().Show(std::move(popup));
}

void MirelPlayScene::On_sc_teleport_recall_save_res(AGENTTYPE, std::int64_t,
                                                    const KVNF::sc_teleport_recall_save_res& res) {
  // Result 0 means the save was accepted; with any other value the context keeps the tag it had. A
  // result left unset reads as 0 and so counts as accepted.
  if (res.result() == 0) MirelEnterPacketContext::getDefault()->recallTagId = res.tagid();
}

void MirelPlayScene::On_sc_ttower_control_res(AGENTTYPE, std::int64_t, const KVNF::sc_ttower_control_res& res) {
  // Only action 1 with result 1 opens the popup. Action 1 with result 0, for example, returns
  // without any sign to the player.
  if (res.action() != 1 || res.result() != 1) return;
  UIFrameworkFace::MessageBox popup;
  popup.text = StringsFace::Text("UI_towerIn_needItem");
  popup.withBackground = false;
  UIFrameworkFace::Get().Show(std::move(popup));
}

void MirelPlayScene::On_sc_postboxlist_res(AGENTTYPE, std::int64_t, const KVNF::sc_postboxlist_res& res) {
  // The indicator stops before the test for an open box. Below that test, an answer that arrives
  // after the box was closed would leave it running.
  UIFrameworkFace::Get().StopIndicator();
  ChatFace& mail = ChatFace::Get();
  // A list that comes while the box is hidden is dropped, not kept for the next opening.
  if (mail.IsPostBoxShown()) mail.OnPostBoxListRes(res);
}

void MirelPlayScene::On_sc_postboxreceive_res(AGENTTYPE, std::int64_t, const KVNF::sc_postboxreceive_res& res) {
  // Same order as in the list answer: the wait ends first, whether or not the box is still there
  // to take the result.
  UIFrameworkFace::Get().StopIndicator();
  ChatFace& mail = ChatFace::Get();
  if (mail.IsPostBoxShown()) mail.OnPostBoxReceiveRes(res);
}

void MirelPlayScene::On_sc_npc_position_res(AGENTTYPE, std::int64_t, const KVNF::sc_npc_position_res& res) {
  // Guards result(0) below, which must not be read on an empty list. Only the first entry is used,
  // and further ones are ignored.
  if (res.result_size() == 0) return;
  const KVNF::NPCPosition& first = res.result(0);
  WorldMapFace::Get().SetNpcQuestData(
      first.actor_key_size() > 0 ? first.actor_key(0) : 0,
      first.actor_pos_size() > 0 ? MirelPlaySceneHandlersToVector(first.actor_pos(0)) : engine::Vector3(),
      first.actor_uid_size() > 0 ? first.actor_uid(0) : std::string(),
      first.has_capsule_pos() ? MirelPlaySceneHandlersToVector(first.capsule_pos()) : engine::Vector3(), first.quest_id());
}

void MirelPlayScene::On_sc_detail_pc_info_res(AGENTTYPE, std::int64_t, const KVNF::sc_detail_pc_info_res& res) {
  UIFrameworkFace::Get().StopIndicator();
  ChatFace& friends = ChatFace::Get();
  // The context picks the feature that gets the answer: 2 is the party invitation, 1 the friend
  // summary. For any other value only the indicator stops.
  if (res.context() == 2) {
    // The invitation hangs on the nickname popup, so when that is gone the answer is dropped.
    if (friends.HasNicknameClickPopup()) friends.OpenPartyInvitation(res.guid());
  } else if (res.context() == 1) {
    friends.ShowFriendSummary(res);
  }
}

void MirelPlayScene::On_sc_login_unregister_res(AGENTTYPE, std::int64_t, const KVNF::sc_login_unregister_res& res) {
  UIFrameworkFace::Get().StopIndicator();
  // Results 1 and 2 differ only in the logged text. Any other value ends the wait silently, and no
  // popup is shown in either case.
  if (res.result() == 2) {
    engine::Log::Error(kMirelPlaySceneHandlersTag, "KVNF.sc_login_unregister_res.result: {} - GameServerError", res.result());
  } else if (res.result() == 1) {
    engine::Log::Error(kMirelPlaySceneHandlersTag, "KVNF.sc_login_unregister_res.result: {} - QuarroError", res.result());
  }
}

void MirelPlayScene::On_sc_gamecenter_ranking_list_res(AGENTTYPE, std::int64_t,
                                                       const KVNF::sc_gamecenter_ranking_list_res& res) {
  MiniGamesFace::Get().OnResRankingList(res);
}

void MirelPlayScene::On_sc_gamecenter_ranking_set_res(AGENTTYPE, std::int64_t,
                                                      const KVNF::sc_gamecenter_ranking_set_res& res) {
  MiniGamesFace::Get().OnResSetRankingResult(res);
}

void MirelPlayScene::On_sc_market_action_res(AGENTTYPE, std::int64_t, const KVNF::sc_market_action_res& res) {
  // Logged before the success check, so that successful purchases leave a line too.
  engine::Log::Info(kMirelPlaySceneHandlersTag, "On_sc_market_action_res - result : {}", res.result());
  if (res.result() == 0) return;
  UIFrameworkFace::MessageBox popup;
  // Result 7, for example, gives "Payment failed - Result : 7".
  popup.text = "Payment failed - Result : " + std::to_string(res.result());
  popup.withBackground = false;
  UIFrameworkFace::Get().Show(std::move(popup));
}

void MirelPlayScene::On_sc_pc_option_change_res(AGENTTYPE, std::int64_t, const KVNF::sc_pc_option_change_res& res) {
  UIFrameworkFace::Get().StopIndicator();
  ActorsFace& actors = ActorsFace::Get();
  // The result code is not tested here but handed on with the option data. Without a control actor
  // this part is skipped.
  if (actors.HasControlActor()) actors.UpdateOptionList(res.type(), res.data(), res.context(), res.result());
  // Stands outside the control actor check, so the bookmarks get the answer even while no actor is
  // controlled.
  PrivateLandFace::Get().UpdatePrivateLandBookmarks(res);
}

void MirelPlayScene::On_sc_channel_clear_all_nextaction_res(AGENTTYPE, std::int64_t,
                                                            const KVNF::sc_channel_clear_all_nextaction_res& res) {
  ActorsFace& actors = ActorsFace::Get();
  // Without a control actor the duration is dropped; it is not kept for an actor that comes later.
  if (actors.HasControlActor()) actors.SetAfterServerActorStateActionReady(res.duration());
}
