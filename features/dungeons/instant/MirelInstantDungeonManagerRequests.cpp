// The requests of MirelInstantDungeonManager and the handling of their
// replies.
#include "features/dungeons/instant/MirelInstantDungeonManager.h"

#include <algorithm>
#include <utility>

#include "data/rows/GameInstantGroupData.h"
#include "engine/core/Log.h"
#include "net/session/MirelNetwork.h"
#include "services/StringsFace.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UIThrobber.h"

namespace {

// Serves the log line for refused control requests. The numbers repeat the values of the control
// type enum, so a new type needs a case here too, or it is logged as UNKNOWN.
const char* ControlTypeName(int type) {
  switch (type) {
    case 1: return "PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_ENTER_START_CAPSULE";
    case 4: return "PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_EXIT";
    case 5: return "PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_REBIRTH";
    case 6: return "PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_SELECT_STONES";
    case 7: return "PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_CONFIRM_STONES";
    case 8: return "PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_CHALLENGE_REWARD";
    case 9: return "PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_ACTION";
    default: return "UNKNOWN";
  }
}

}  // namespace

// ---- info ----

bool MirelInstantDungeonManager::InfoRequest::Answers(const KVNF::sc_instance_dungeon_info_res& msg) const {
  // A reply that echoes nothing is taken as the answer.
  if (msg.group_key() == 0 && msg.dungeon_id_list_size() == 0) return true;
  // A request by group is matched by its key alone; a request by dungeon needs its id among the
  // echoed ones. A request for group 7 accepts a reply with group 7, and one for dungeon 12
  // accepts a reply listing 11 and 12.
  if (groupKey != 0) return msg.group_key() == groupKey;
  const auto& ids = msg.dungeon_id_list();
  return std::find(ids.begin(), ids.end(), dungeonId) != ids.end();
}

void MirelInstantDungeonManager::SendInfo(int groupKey, int dungeonId) {
  KVNF::cs_instance_dungeon_info_req req;
  // Zero means "not asked for", so that field is left out of the message altogether.
  if (groupKey != 0) req.set_group_key(groupKey);
  if (dungeonId != 0) req.add_dungeon_id_list(dungeonId);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void MirelInstantDungeonManager::SendDungeonInfoReq(int groupKey, Action onResult) {
  SendInfo(groupKey, 0);
  // Replaces the whole pending request, whether it was by group or by dungeon; the callback it
  // held is dropped without being run.
  _onRecvSendInfoReqEvent = InfoRequest{groupKey, 0, std::move(onResult)};
}

void MirelInstantDungeonManager::SendDungeonInfoReqByDungeonID(int dungeonID, Action onResult) {
  SendInfo(0, dungeonID);
  _onRecvSendInfoReqEvent = InfoRequest{0, dungeonID, std::move(onResult)};
}

void MirelInstantDungeonManager::SendDungeonInfoReqForDropItem(int groupKey, Action onResult) {
  SendInfo(groupKey, 0);
  // Kept apart from the window's pending request, so neither displaces the other. The group is not
  // remembered here, so this callback runs on every info reply, whichever group it is for.
  _onRecvSendInfoReqEventDropItem = std::move(onResult);
}

void MirelInstantDungeonManager::On_sc_instance_dungeon_info_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                                 const KVNF::sc_instance_dungeon_info_res& msg) {
  // Stored before any callback runs, because callbacks take no argument and have to read the
  // answer through the queries. Pointers into the former reply are dead from here on.
  curDungeonInfo = std::make_unique<KVNF::sc_instance_dungeon_info_res>(msg);
  // The item source panel's callback stays: the panel asks again and
  // guards its own answers.
  if (_onRecvSendInfoReqEventDropItem) {
    // Runs a copy, since the callback may ask again and so overwrite the member while it is still
    // executing.
    const Action dropItem = _onRecvSendInfoReqEventDropItem;
    dropItem();
  }
  if (_onRecvSendInfoReqEvent.callback && _onRecvSendInfoReqEvent.Answers(msg)) {
    // The slot is emptied before the call, so a request sent from inside the callback stays
    // pending instead of being wiped afterwards. The explicit reset is needed because a moved-from
    // std::function has no specified content.
    const Action callback = std::move(_onRecvSendInfoReqEvent.callback);
    _onRecvSendInfoReqEvent = InfoRequest{};
    callback();
  }
  UIThrobber::StopIndicator();
}

// ---- list ----

void MirelInstantDungeonManager::SendDungeonListReq(ListCallback onResult, int group_page, bool isSkip_group_infos) {
  // Started here and stopped in the list reply handler, before the result is looked at, so a
  // failed reply ends it too.
  UIThrobber::StartIndicator();
  KVNF::cs_instance_dungeon_list_req req;
  req.set_group_page(group_page);
  req.set_skip_group_infos(isSkip_group_infos);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
  _onRecvDungeonListReqEvent.Wait(std::move(onResult));
}

void MirelInstantDungeonManager::On_sc_instance_dungeon_list_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                                 const KVNF::sc_instance_dungeon_list_res& msg) {
  UIThrobber::StopIndicator();
  // The groups are updated before the callback runs, so it already sees the new list. A failed
  // reply keeps the old groups but is still passed on, which leaves checking the result to the
  // callback.
  if (msg.result() == 0) UpdateDungeonList(msg);
  _onRecvDungeonListReqEvent.Answer(msg);
}

// ---- control ----

void MirelInstantDungeonManager::SendControl(KVNF::cs_instance_dungeon_control_req& req, ControlCallback onResult) {
  // Each request names itself, so that its reply settles only it.
  _pendingControlContext = ++_lastControlContext;
  // Numbers start at 1, as the counter is raised before use, which leaves 0 to mean that nothing
  // is pending. If request 2 goes out while 1 still waits, the pending number becomes 2 and a
  // reply echoing 1 no longer matches.
  req.set_context(_pendingControlContext);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
  _onRecvDungeonControlReqEvent.Wait(std::move(onResult));
}

void MirelInstantDungeonManager::SendDungeonControlReq(int control_type,
                                                       const std::vector<std::int64_t>* control_type_value,
                                                       ControlCallback onResult) {
  KVNF::cs_instance_dungeon_control_req req;
  req.set_control_type(control_type);
  // Null means no values. They are copied into the message here, so the vector need not outlive
  // the call.
  if (control_type_value) {
    for (std::int64_t value : *control_type_value) req.add_control_type_value(value);
  }
  SendControl(req, std::move(onResult));
}

void MirelInstantDungeonManager::SendDungeonControlReq(int dungeon_id, int control_type, ControlCallback onResult,
                                                       int param) {
  KVNF::cs_instance_dungeon_control_req req;
  req.set_control_type(control_type);
  req.set_dungeon_id(dungeon_id);
  req.set_param(param);
  SendControl(req, std::move(onResult));
}

void MirelInstantDungeonManager::SendDungeonControlReq(int dungeon_id, const std::vector<int>& summonList,
                                                       int control_type, ControlCallback onResult, int param,
                                                       const engine::Vector3& spawnPos) {
  KVNF::cs_instance_dungeon_control_req req;
  req.set_dungeon_id(dungeon_id);
  for (int summon : summonList) req.add_select_stones(summon);
  req.set_control_type(control_type);
  req.set_param(param);
  // The squared length avoids a square root; 1e-10 corresponds to a length of 0.00001. A position
  // at or next to the origin counts as not given, so (0, 0, 0) is left out while (0, 0, 1), with a
  // square of 1, is sent.
  const float squared = spawnPos.x * spawnPos.x + spawnPos.y * spawnPos.y + spawnPos.z * spawnPos.z;
  if (squared >= 1e-10f) {
    // Calling mutable_target_pos creates the sub-message, so it must stay inside this branch for
    // an absent position to remain absent.
    KVNF::Position* pos = req.mutable_target_pos();
    pos->set_x(spawnPos.x);
    pos->set_y(spawnPos.y);
    pos->set_z(spawnPos.z);
  }
  SendControl(req, std::move(onResult));
}

void MirelInstantDungeonManager::SendDungeonExitReq(ControlCallback onResult) {
  // Uses the dungeon that is current at the moment of the call, unlike the exit question popup,
  // which fixes its id when it is built.
  SendDungeonControlReq(cur_Play_dungeon_id, PROTO_INSTANCE_DUNGEON_CONTROL_TYPE_EXIT, std::move(onResult), 0);
}

void MirelInstantDungeonManager::ShowControlErrorBox(const std::string& key) {
  PopupDataContext::Ptr box = PopupDataContext::Pop();
  // The positive action is empty because the message just needs to be acknowledged; no request
  // follows from it.
  box->SetContents(StringsFace::Text(key))->SetPositiveAction([] {})->SetModal(true);
  UIPopupManager::Show(box);
}

void MirelInstantDungeonManager::On_sc_instance_dungeon_control_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                                    const KVNF::sc_instance_dungeon_control_res& msg) {
  // A reply to an earlier request, which a later one replaced, settles
  // nothing.
  const bool answersPending = msg.context() == _pendingControlContext;
  ControlCallback callback;
  if (answersPending) {
    // Taken out before the result is checked, so a refusal discards the callback as well. Clearing
    // the number before the callback runs also matters: the callback may send another control
    // request, whose number must not be reset afterwards.
    callback = _onRecvDungeonControlReqEvent.Take();
    _pendingControlContext = 0;
  }
  // These two refusals are shown to the player, even when the reply belongs to a replaced request.
  // Other nonzero results go to the log alone.
  if (msg.result() == ERROR_INSTANCE_DUNGEON_REWARD_INVEN_FULL) return ShowControlErrorBox("UI_invenslot");
  if (msg.result() == ERROR_INSTANCE_DUNGEON_LEVEL_MIN) return ShowControlErrorBox("instant_dungeon_lowlv_msg");
  if (msg.result() != 0) {
    engine::Log::Warning("Dungeons", "Fail the sc_instance_dungeon_control_res\nresult {}, controlType : {}",
                         msg.result(), ControlTypeName(msg.control_type()));
    return;
  }
  // Empty when the reply did not match the pending request or when the sender passed no callback,
  // as the exit question does.
  if (callback) callback(msg);
}

// ---- recommend and lock info ----

void MirelInstantDungeonManager::SendDungeonRecommandReq(int groupType) {
  // There is no callback to keep: the reply handler itself carries on by requesting the
  // recommended group's info.
  UIThrobber::StartIndicator();
  KVNF::cs_instance_dungeon_recommand_req req;
  req.set_group_type(groupType);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void MirelInstantDungeonManager::On_sc_instance_dungeon_recommand_res(
    AGENTTYPE /*agent*/, std::int64_t /*context*/, const KVNF::sc_instance_dungeon_recommand_res& msg) {
  // Comes before the result check so that a refusal also ends the indicator.
  UIThrobber::StopIndicator();
  if (msg.result() != 0) return;
  int index = msg.group_id();
  // Without a group id the group is looked up by its type text and view 1. Types count from 1 and
  // the array from 0, so type 2 picks "three". The range check guards the array; a type outside
  // it, or a missing row, leaves the index at 0.
  if (index == 0) {
    static const char* const kTypes[] = {"one", "three", "day"};
    if (msg.group_type() >= 1 && msg.group_type() <= 3) {
      const GameInstantGroupData::ConstPtr group =
          GameInstantGroupData::FindByGroupView(kTypes[msg.group_type() - 1], 1);
      if (group) index = group->Index;
    }
  }
  SendRequestDungeonInfoByGroupKey(index, 0, true);
}

void MirelInstantDungeonManager::SendDungeonLockInfoReq(DungeonShowType groupType, LockInfoCallback onResult) {
  UIThrobber::StartIndicator();
  KVNF::cs_instance_dungeon_lockked_info_req req;
  // The enum's numeric value goes out as the group type, so renumbering DungeonShowType would
  // change what the server is asked.
  req.set_group_type(static_cast<int>(groupType));
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
  _onRecvDungeonLockInfoReqEvent.Wait(std::move(onResult));
}

void MirelInstantDungeonManager::On_sc_instance_dungeon_lockked_info_res(
    AGENTTYPE /*agent*/, std::int64_t /*context*/, const KVNF::sc_instance_dungeon_lockked_info_res& msg) {
  UIThrobber::StopIndicator();
  // The reply is passed on whatever its result, so the callback has to check it.
  _onRecvDungeonLockInfoReqEvent.Answer(msg);
}

void MirelInstantDungeonManager::On_sc_instance_dungeon_update_push(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                                    const KVNF::sc_instance_dungeon_update_push&) {}
