/*
 * Sends the growth requests to the field agent and turns the replies into events. Each sender
 * calls Init, fills a record and passes it to Send. Skill changes build a fresh record, while the
 * other requests reuse a member record that keeps its values between calls. Replies arrive through
 * the method table, and each handler raises its event. Only the skill list and skill change pairs
 * also drive the throbber and run the callback held for the reply's context.
 */
#include "features/collections/growth/CharacterDevelopmentManager.h"

#include "net/session/MirelNetowrkEventReceiver.h"
#include "net/session/MirelNetwork.h"
#include "services/ActorsFace.h"
#include "services/ItemsFace.h"
#include "ui/framework/UIThrobber.h"

namespace {


// Requests go to FIELD, the same agent the method table names for each reply handler.
void Send(const google::protobuf::Message& record) { MirelNetwork::Send(AGENTTYPE::FIELD, record); }

}  // namespace


const MirelNetworkMethodTable<CharacterDevelopmentManager>& CharacterDevelopmentManager::NetworkMethods() {
  using C = CharacterDevelopmentManager;
  // Built on the first call and shared from then on. A new reply handler needs its own row here as
  // well as its declaration.
  static const MirelNetworkMethodTable<C> table = {
      MIREL_NETWORK_METHOD(C, On_sc_skill_list_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(C, On_sc_skill_change_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(C, On_sc_constellation_info_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(C, On_sc_constellation_action_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(C, On_sc_stamp_list_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(C, On_sc_stamp_action_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

CharacterDevelopmentManager::CharacterDevelopmentManager() = default;

CharacterDevelopmentManager::~CharacterDevelopmentManager() = default;

// ---- senders ----

void CharacterDevelopmentManager::SendSkillListReq(int contentType, bool getPCstat, const KVNF::InvenItemQuery* query,
                                                   std::int64_t context, int stampKey) {
  // Init comes before the send, so the reply handlers are registered by the time an answer can
  // arrive.
  Init();
  UIThrobber::StartIndicator();
  _skillListReq.set_context(context);
  _skillListReq.set_content_type(contentType);
  _skillListReq.set_stamp_key(stampKey);
  _skillListReq.set_pcstat(getPCstat);
  // The record still holds the last request's query. Without this clear, a call with query 5
  // followed by one with query 6 would send both the second time.
  _skillListReq.clear_subscribe();
  // A null query sends none. The query is copied into the record, so the caller's object need not
  // outlive the call.
  if (query) *_skillListReq.add_subscribe() = *query;
  Send(_skillListReq);
}

void CharacterDevelopmentManager::SendSkillChangeReq(const SkillChange& change) {
  Init();
  UIThrobber::StartIndicator();
  KVNF::cs_skill_change_req req;
  req.set_action(change.action);
  req.set_key(change.key);
  req.set_value(static_cast<std::int64_t>(change.value));
  req.set_sub_key(change.subKey);
  req.set_slot_value(change.slotValue);
  req.set_type(change.type);
  req.set_weapontype_index(change.weaponIndex);
  req.set_bcommit(change.bcommit);
  req.set_constellation_key(change.constellationKey);
  req.set_stamp_key(change.stampKey);
  // Context and the pictorial flag are fixed here, so a SkillChange cannot ask for either; a book
  // skill change takes the other overload.
  req.set_context(0);
  req.set_pictorial(false);
  Send(req);
}

void CharacterDevelopmentManager::SendSkillChangeReq(int action, bool bCommit, bool bPictorial) {
  Init();
  UIThrobber::StartIndicator();
  // A local record starts with each field at its default, so nothing from an earlier change, such
  // as its key, travels with a book reset.
  KVNF::cs_skill_change_req req;
  req.set_action(action);
  req.set_bcommit(bCommit);
  req.set_pictorial(bPictorial);
  Send(req);
}

void CharacterDevelopmentManager::SendConstellationInfoReq() {
  Init();
  Send(_constellationInfoReq);
}

void CharacterDevelopmentManager::SendConstellationActionReq(int action, int consKey) {
  Init();
  _constellationActionReq.set_action(action);
  _constellationActionReq.set_constellation_key(consKey);
  Send(_constellationActionReq);
}

void CharacterDevelopmentManager::SendStampListReq(int type) {
  Init();
  _stampListReq.set_action(type);
  Send(_stampListReq);
}

void CharacterDevelopmentManager::SendStampActionReq(std::int64_t context, int type, int stampKey, int itemKey,
                                                     std::int64_t itemCount) {
  Init();
  // All five fields are set on each call, so the reused record carries nothing over from the
  // previous action.
  _stampActionReq.set_context(context);
  _stampActionReq.set_action(type);
  _stampActionReq.set_stamp_key(stampKey);
  _stampActionReq.set_item_key(itemKey);
  _stampActionReq.set_item_count(itemCount);
  Send(_stampActionReq);
}

// ---- reply handlers ----

void CharacterDevelopmentManager::On_sc_skill_list_res(AGENTTYPE, std::int64_t, const KVNF::sc_skill_list_res& msg) {
  // Stats are optional in the reply; a list without them leaves the player's stats as they are.
  if (msg.has_pcstat()) ActorsFace::Get().SetPCStat(msg.pcstat());
  for (const KVNF::InvenItemQueryResult& result : msg.subscribe()) {
    ItemsFace& items = ItemsFace::Get();
    // Without an item query manager the results are dropped here, not kept for later.
    if (items.HasItemQueryManager()) items.SetSubscribeData(result, false);
  }
  // The callback and the event run after the stats and items are applied, so both can read the
  // updated state.
  MirelNetowrkEventReceiver::ApplyEvent(msg.context(), msg);
  _EventSkillListRes.Invoke(msg);
  UIThrobber::StopIndicator();
}

void CharacterDevelopmentManager::On_sc_skill_change_res(AGENTTYPE, std::int64_t,
                                                         const KVNF::sc_skill_change_res& msg) {
  // Stopped before the callback and the event, so a subscriber that sends another skill request
  // from there keeps the indicator which that request starts.
  UIThrobber::StopIndicator();
  MirelNetowrkEventReceiver::ApplyEvent(msg.context(), msg);
  _EventSkillChangeRes.Invoke(msg);
}

void CharacterDevelopmentManager::On_sc_constellation_info_res(AGENTTYPE, std::int64_t,
                                                               const KVNF::sc_constellation_info_res& msg) {
  _EvnetConstellationInfoRes.Invoke(msg);
}

void CharacterDevelopmentManager::On_sc_constellation_action_res(AGENTTYPE, std::int64_t,
                                                                 const KVNF::sc_constellation_action_res& msg) {
  _EventConstellationActRes.Invoke(msg);
}

void CharacterDevelopmentManager::On_sc_stamp_list_res(AGENTTYPE, std::int64_t, const KVNF::sc_stamp_list_res& msg) {
  _EventStampListRes.Invoke(msg);
}

void CharacterDevelopmentManager::On_sc_stamp_action_res(AGENTTYPE, std::int64_t,
                                                         const KVNF::sc_stamp_action_res& msg) {
  // The result code is passed on unread. Failures raise the event too, so subscribers must check
  // the result themselves.
  _EventStampActionRes.Invoke(msg);
}
