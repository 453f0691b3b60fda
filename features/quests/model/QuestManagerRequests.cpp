/*
 * Builds the quest requests of the client and sends them to the field server. Quest actions with a
 * context other than 0 leave two traces until CallCallback ends them: the caller's callback and a
 * copy of the request, which is needed to send it again after a bag overflow. Tab list requests
 * keep their callbacks in a separate map, keyed by tab name or by context written as text. In each
 * case the callback is registered before the request is sent, so an answer cannot arrive ahead of
 * it.
 */
#include "features/quests/model/QuestManager.h"

#include "net/connector/records/player_reports.pb.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/ActorsFace.h"
#include "services/UIFrameworkFace.h"

namespace {

constexpr float kTabListIndicatorSeconds = 30.0f;

// Shared by both tab list requests so that they leave out the same statuses. An empty param adds
// no expend entries.
void FillTabListRequest(KVNF::cs_quest_tab_list_req& req,
                        const std::vector<QuestManager::QuestTabListExpendType>& param) {
  for (int status : {QuestStat::ACTIVE, QuestStat::FAILED, QuestStat::LOCKED}) req.add_ignore_status(status);
  req.set_sub_tab(0);
  for (QuestManager::QuestTabListExpendType p : param) req.add_req_expend(static_cast<int>(p));
}

}  // namespace

// The first callback under a context stays; context 0 registers none.
void QuestManager::RegisterCallback(std::int64_t context, Callback callback) {
  // A repeated context is ignored without notice. If two actions are sent under context 7, both
  // requests go out but only the first caller hears of the answer.
  if (context == 0 || !callback || OnReceivedQuestCallback.count(context)) return;
  OnReceivedQuestCallback.emplace(context, std::move(callback));
}

// Ends the exchange under a context: the kept request is dropped even if nobody registered a
// callback. An answer that still waits for the player's decision must not come through here, or
// there would be nothing left to resend.
void QuestManager::CallCallback(std::int64_t context, int result, int action) {
  pendingActions_.erase(context);
  auto it = OnReceivedQuestCallback.find(context);
  if (it == OnReceivedQuestCallback.end()) return;
  // The callback is moved out and its entry erased before it runs. It may therefore send a new
  // action under the same context, which would otherwise be refused as a duplicate or disturb the
  // iterator.
  Callback callback = std::move(it->second);
  OnReceivedQuestCallback.erase(it);
  callback(result, action);
}

// The common end of the three action senders. For a context already in use the kept request is
// replaced by the newer one, while the callback registered first remains.
void QuestManager::SendAction(const KVNF::cs_quest_action_req& req, Callback callback) {
  RegisterCallback(req.context(), std::move(callback));
  // Context 0 means no tracking, so such a request is not kept and its callback is not registered
  // either.
  if (req.context() != 0) pendingActions_[req.context()] = req;
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void QuestManager::SendQuestAction(TYPE_QUEST_ACTION action, const std::string& questID, std::int64_t context,
                                   Callback onReceivedQuestAction) {
  KVNF::cs_quest_action_req req;
  req.set_quest_id(questID);
  req.set_action(static_cast<int>(action));
  req.set_context(context);
  SendAction(req, std::move(onReceivedQuestAction));
}

// Addresses a whole tab and sub-tab instead of one quest, so no quest id is set.
void QuestManager::SendAllQuestAction(TYPE_QUEST_ACTION action, const std::string& questTab, int subTab,
                                      std::int64_t context, Callback onReceivedQuestAction) {
  KVNF::cs_quest_action_req req;
  req.set_quest_tab(questTab);
  req.set_action(static_cast<int>(action));
  req.set_sub_tab(subTab);
  req.set_context(context);
  SendAction(req, std::move(onReceivedQuestAction));
}

void QuestManager::SendQuestActionComplete(const std::string& questID,
                                           const std::vector<KVNF::RewardSelectInfo>& lstRewardSelectInfo,
                                           std::int64_t context, Callback onReceivedQuestAction) {
  KVNF::cs_quest_action_req req;
  req.set_quest_id(questID);
  req.set_action(static_cast<int>(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_COMPLETE));
  req.set_context(context);
  // The choices are copied into the request and so into the kept copy, which lets a resend repeat
  // them without asking the player again.
  for (const KVNF::RewardSelectInfo& info : lstRewardSelectInfo) *req.add_select_infos() = info;
  SendAction(req, std::move(onReceivedQuestAction));
}

void QuestManager::SendQuestSubTabListReq(const std::string& subTabType, bool public_only, bool public_completed) {
  KVNF::cs_quest_subtab_list_req req;
  // List and action requests for sub-tabs use this one fixed context and register no callback, so
  // their answers cannot be matched to a single caller.
  req.set_context(kSubTabContext);
  req.set_tab(subTabType);
  req.set_ttowerkey(0);
  req.set_floor(0);
  req.set_public_only(public_only);
  req.set_public_completed(public_completed);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void QuestManager::SendQuestSubTabActionReq(int subTabKey, int action, const std::string& questID) {
  KVNF::cs_quest_subtab_action_req req;
  req.set_key(subTabKey);
  req.set_action(action);
  req.set_context(kSubTabContext);
  req.set_quest_id(questID);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void QuestManager::SendCompletedQuestsReq(const std::vector<std::string>& tabs) {
  KVNF::cs_quest_completed_list_req req;
  for (const std::string& tab : tabs) req.add_tab(tab);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void QuestManager::SendQuestTabListReq(const std::string& questTab, TabListCallback callback,
                                       const std::vector<QuestTabListExpendType>& param) {
  KVNF::cs_quest_tab_list_req req;
  req.set_quest_tab(questTab);
  req.set_context(0);
  FillTabListRequest(req, param);
  // Unlike action callbacks, a later callback for the same tab replaces the earlier one. Passing
  // none leaves an earlier one in place.
  if (callback) EventQuestTabListListener[questTab] = std::move(callback);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

// The context should not be 0 here, because an answer with context 0 is matched by its tab name
// and would not find this callback.
void QuestManager::SendQuestTabListReq(std::int64_t context, const std::vector<std::string>& questidList,
                                       TabListCallback callback, const std::vector<QuestTabListExpendType>& param) {
  UIFrameworkFace::Get().StartIndicator(true, true, true, kTabListIndicatorSeconds);
  KVNF::cs_quest_tab_list_req req;
  req.set_context(context);
  for (const std::string& id : questidList) req.add_quest_list(id);
  FillTabListRequest(req, param);
  // Contexts share the map with tab names, so 42 is stored under the text "42".
  if (callback) EventQuestTabListListener[std::to_string(context)] = std::move(callback);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void QuestManager::SendMoveImmediately() { MirelNetwork::Send(AGENTTYPE::FIELD, KVNF::cs_move_immediately_req()); }

void QuestManager::RequestNPCLocation(const std::vector<int>& requests) {
  // The flag is cleared before the check for an empty list, so having nothing to ask also counts
  // as done.
  requiredUpdateNPCLocation = false;
  if (requests.empty()) return;
  KVNF::cs_npc_location_req req;
  req.set_context(0);
  for (int key : requests) req.add_npc_key(key);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

// Rewards are asked for by the class of the controlled actor. Without an actor nothing is sent;
// the quests stay uncached, so a later add or update of them asks again.
void QuestManager::SendQuestRewardItems(const std::vector<std::string>& questIds) {
  if (questIds.empty()) return;
  const std::optional<std::string> klass = ActorsFace::Get().ControlActorKlass();
  if (!klass) return;
  KVNF::cs_reward_info_req req;
  req.set_context(0);
  req.set_klass(*klass);
  for (const std::string& id : questIds) req.add_quest_id(id);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void QuestManager::UIInteractionPushFromQuestReward(int event_type, const std::string& quest_id) {
  KVNF::cs_ui_interaction_push push;
  push.set_context(0);
  push.set_ui_tagid("quest_reward");
  push.set_event_type(event_type);
  push.set_event_str(quest_id);
  // This push goes through the field server helper and not through MirelNetwork::Send like the
  // requests above.
  MirelNetworkFieldServer::SendUIInteractionPush(push);
}
