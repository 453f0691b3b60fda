/*
 * Sends the book's list and action requests and feeds the replies into the client's model. A reply
 * handler stops the busy indicator, updates the equipment lists, passes the entries to the data
 * observer through shared sources and raises its event last, so listeners find the model already
 * up to date. A list reply replaces a group's equipment, while an action reply only refreshes
 * entries already held. The list and action senders call Init first, so the handlers are
 * registered before an answer can come.
 */
#include "features/collections/book/PictorialManager.h"

#include "engine/core/Log.h"
#include "features/collections/book/SourcePictorialItemSet.h"
#include "features/collections/book/SourceServantSet.h"
#include "features/collections/book/SourceServantSkinSet.h"
#include "features/collections/book/SourceServantUpdate.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/model/DataObserver.h"
#include "ui/framework/UIThrobber.h"

namespace {


void StartBusy() { UIThrobber::StartIndicator(true, true, true, 30.0f); }

}  // namespace


const MirelNetworkMethodTable<PictorialManager>& PictorialManager::NetworkMethods() {
  static const MirelNetworkMethodTable<PictorialManager> table = {
      MIREL_NETWORK_METHOD(PictorialManager, On_sc_collection_book_list_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(PictorialManager, On_sc_collection_book_action_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

PictorialManager::PictorialManager() = default;

PictorialManager::~PictorialManager() = default;

// ---- requests ----

void PictorialManager::SendPictorialBookList(int context, int ttowerKey, int floor, int groupKey,
                                             bool /*includeInvenInfo*/) {
  Init();
  StartBusy();
  // The request is a member reused by each call, so a field left out here would go out with its
  // value from the call before.
  _collection_book_list_req.set_context(context);
  _collection_book_list_req.set_ttowerkey(ttowerKey);
  _collection_book_list_req.set_floor(floor);
  _collection_book_list_req.set_group_key(groupKey);
  _collection_book_list_req.set_collection_req_type(0);
  MirelNetwork::Send(AGENTTYPE::FIELD, _collection_book_list_req);
}

// The level is not sent, so the request's mon_lvl stays unset.
void PictorialManager::SendPictorialBookAction(int action, int ttowerkey, int floor, int actor_key, int /*level*/,
                                               int stage_type, int next_rank) {
  Init();
  // Only registering everything shows the indicator; a single registration runs without it, though
  // the reply handler stops it in both cases.
  if (action == kActionRegistAll) StartBusy();
  KVNF::cs_collection_book_action_req req;
  req.set_action(action);
  req.set_ttowerkey(ttowerkey);
  req.set_floor(floor);
  req.set_stagetype(stage_type);
  req.set_mon_key(actor_key);
  req.set_rank_value(next_rank);
  engine::Log::Debug("pictorial",
                     "[cs_collection_book_action_req] action:{0} / ttowerkey:{1} / floor:{2} / stagetype:{3} / "
                     "mon_key:{4} / rank_value : {5}",
                     action, ttowerkey, floor, stage_type, actor_key, next_rank);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void PictorialManager::SendPictorialBookAction(int action, int groupKey) {
  Init();
  if (action == kActionRegistAll) StartBusy();
  KVNF::cs_collection_book_action_req req;
  req.set_group_key(groupKey);
  req.set_action(action);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void PictorialManager::SendUIInteractionPushFromPictorialBook(int event_type) {
  KVNF::cs_ui_interaction_push push;
  push.set_context(0);
  push.set_ui_tagid("pictorial_book");
  push.set_event_type(event_type);
  MirelNetworkFieldServer::SendUIInteractionPush(push);
}

// ---- the model ----

bool PictorialManager::CheckEquipmentInfoByGroupKey(int groupKey) const {
  // True once a list reply with at least one unit was kept for the group; asking for the list is
  // not enough.
  return _equipmentItemInfoGroupDic.contains(groupKey);
}

// The reference points into the stored list, which the group's next list reply refills, so copy
// what must outlast it. An unknown group gets the shared empty list and is not added to the map.
const std::vector<EquipmentItemInfo>& PictorialManager::GetAllEquipmentInfo(int groupKey) const {
  static const std::vector<EquipmentItemInfo> kNone;
  const auto it = _equipmentItemInfoGroupDic.find(groupKey);
  return it == _equipmentItemInfoGroupDic.end() ? kNone : it->second;
}

// Gives the first entry with the key, or null. The pointer is into the group's list and is lost
// when a list reply refills it.
const EquipmentItemInfo* PictorialManager::GetEquipmentItemInfo(int groupKey, int itemKey) const {
  for (const EquipmentItemInfo& info : GetAllEquipmentInfo(groupKey)) {
    if (info._itemKey == itemKey) return &info;
  }
  return nullptr;
}

// ---- replies ----

void PictorialManager::KeepEquipment(const KVNF::sc_collection_book_list_res& msg) {
  const auto& units = msg.collections().units();
  // No units is taken as nothing said about equipment, so the entries of an earlier reply stay.
  if (units.empty()) return;
  std::vector<EquipmentItemInfo>& list = _equipmentItemInfoGroupDic[msg.group_key()];
  list.clear();
  for (const KVNF::Collection_Item_Regist& unit : units) list.emplace_back(unit.slotnum(), unit.item());
}

void PictorialManager::On_sc_collection_book_list_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                      const KVNF::sc_collection_book_list_res& msg) {
  using namespace Data::PictorialBook;
  UIThrobber::StopIndicator();
  if (msg.result() == 0) {
    if (msg.has_collections()) {
      KeepEquipment(msg);
      const KVNF::CollectionList& c = msg.collections();
      // The sources get addresses of lists inside msg, which live only as long as the reply, so
      // they are passed on within this call. The final true marks a list reply; the action handler
      // passes false, and registrable copies then stay as they are.
      Core::DataObserver::DataObserver::UpdateSources(
          {&SourceServantSet::Get().Set(msg.group_key(), &c.regist_summonned_monsters(),
                                        &c.notreg_summonned_monsters()),
           &SourceServantSkinSet::Get().Set(msg.group_key(), &c.regist_skins()),
           &SourcePictorialItemSet::Get().Set(msg.group_key(), &c.registstate_units(), true)});
    }
    // Outside the collections check, so a successful reply without collections still refreshes the
    // level.
    _levelInfo.SetData(msg.pictorial_lv(), msg.pictorial_exp(), msg.pictorial_max_exp());
  }
  // Raised for a failed reply too; listeners have to look at the result themselves.
  EventCollectionBookListRes.Invoke(msg);
}

void PictorialManager::UpdateEquipment(const KVNF::sc_collection_book_action_res& msg) {
  const auto it = _equipmentItemInfoGroupDic.find(msg.group_key());
  if (it == _equipmentItemInfoGroupDic.end()) return;
  const KVNF::CollectionChangeList& changes = msg.collecion_change_list();
  // Added and updated units are treated alike: each refreshes the entry with its item key. With
  // only item 300 held, a unit for 300 in slot 9 moves it there, and a unit for 999 is dropped.
  for (const auto* units : {&changes.add_units(), &changes.update_units()}) {
    for (const KVNF::Collection_Item_Regist& unit : *units) {
      for (EquipmentItemInfo& info : it->second) {
        if (info._itemKey != unit.item().item().key()) continue;
        info.SetInvenItem(unit.slotnum(), unit.item());
        break;
      }
    }
  }
}

void PictorialManager::On_sc_collection_book_action_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                        const KVNF::sc_collection_book_action_res& msg) {
  using namespace Data::PictorialBook;
  UIThrobber::StopIndicator();
  // Decided by the presence of the change list; unlike the list handler, the result is not
  // consulted.
  if (msg.has_collecion_change_list()) {
    UpdateEquipment(msg);
    const KVNF::CollectionChangeList& c = msg.collecion_change_list();
    Core::DataObserver::DataObserver::UpdateSources(
        {&SourceServantUpdate::Get().Set(msg.group_key(), &c.add_summonned_monsters(),
                                         &c.update_summonned_monsters()),
         &SourceServantSkinSet::Get().Set(msg.group_key(), &c.update_summon_skins()),
         &SourcePictorialItemSet::Get().Set(msg.group_key(), &c.update_items(), false)});
  }
  EventCollectionBookActionRes.Invoke(msg);
}
