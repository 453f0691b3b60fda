// The party board and matching requests of MirelPartyManager.
#include "features/party/model/MirelPartyManager.h"

#include <utility>

#include "net/connector/records/freefight.pb.h"
#include "net/session/MirelNetwork.h"
#include "services/HudFace.h"
#include "ui/framework/UIThrobber.h"

// The wait indicator started here is stopped by On_sc_partyboard_list_res. One callback is held at
// a time: after two requests and two replies, the first callback has not run and the second has
// run once.
void MirelPartyManager::SendPartyBoardListReq(const KVNF::cs_partyboard_list_req& req, BoardListCallback callback) {
  UIThrobber::StartIndicator();
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
  _onRecvPartyBoardListReqEvent.Wait(std::move(callback));
}

void MirelPartyManager::On_sc_partyboard_list_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                  const KVNF::sc_partyboard_list_res& res) {
  UIThrobber::StopIndicator();
  _onRecvPartyBoardListReqEvent.Answer(res);
}

// A null entry returns before anything is registered or sent, so the new callback is dropped
// without being run and one from an earlier request keeps waiting.
void MirelPartyManager::SendPartyBoardJoinReq(const KVNF::PartyBoardInfo* info, BoardJoinCallback callback) {
  if (!info) return;
  KVNF::cs_partyboard_join_req req;
  req.set_contents_type(info->contents_type());
  req.set_contents_type_value(info->contents_type_value());
  req.set_sub_value(info->sub_value());
  req.set_limit_lv(info->limit_lv());
  req.set_goal(info->goal());
  req.set_party_id(info->party_id());
  _onPartyJoin.Wait(std::move(callback));
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void MirelPartyManager::On_sc_partyboard_join_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                  const KVNF::sc_partyboard_join_res& res) {
  // Zero means joined and raises the event. A refusal without a text, such as 16, shows no
  // message, but the waiting callback still receives the result below.
  if (res.result() == 0) {
    EventBoardJoined.Invoke();
  } else {
    const std::string key = BoardJoinResultKey(res.result());
    if (!key.empty()) HudFace::Get().OpenTopMessageByKey(key);
  }
  _onPartyJoin.Answer(res);
}

std::string MirelPartyManager::BoardJoinResultKey(std::int32_t result) {
  static const char* const kKeys[] = {"msg_err",
                                      "party_board_msg_00",
                                      "party_matchfail_alert",
                                      "System_party_errMsg1",
                                      "party_board_msg_already_party",
                                      "msg_err",
                                      "systemMsg_Fail3",
                                      "party_board_msg_08",
                                      "party_board_msg_06",
                                      "party_err_msg_00",
                                      "party_matchfail_alert",
                                      "ancient_alert_partyChangeBlock",
                                      "instant_dungeon_condition_popupstring",
                                      "ancient_alert_partyChangeBlock",
                                      "party_board_msg_07"};
  // Results count from 1 and the table from 0, so result 5 reads kKeys[4],
  // "party_board_msg_already_party". The upper bound must equal the table's length; a key added
  // without raising it would never be reached. Results outside 1 to 15 give an empty string, which
  // the caller takes as "show nothing".
  if (result < 1 || result > 15) return {};
  return kKeys[result - 1];
}

void MirelPartyManager::SendPartyBoardCancel() { MirelNetwork::Send(AGENTTYPE::FIELD, KVNF::cs_partyboard_cancel_req()); }

// The three values go out as given, with no range check and no callback registered for a reply.
void MirelPartyManager::SendPartyMatching(const std::string& id, int type, int action) {
  KVNF::cs_waitting_action_req req;
  req.set_id(id);
  req.set_type(type);
  req.set_action(action);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}
