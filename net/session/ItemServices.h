#pragma once

#include <cstdint>

#include "net/session/SessionServiceBase.h"

namespace KVNF {
class InvenItemQueryResult;
class PCControlItem;
class PCControlUpdateItem;
class PCControlUpdateSubscribeItem;
class cs_channel_relaystart_req;
}  // namespace KVNF

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
template <typename Element>
class RepeatedField;
}  // namespace google::protobuf

// What the session uses of items and inventory (and of the inventory icon
// cache): item query subscriptions, use items, cool-downs, the inventory
// model and the quick-equip popup.
class ItemServices : public SessionServiceBase {
 public:
  static ItemServices& Get() { return SessionServiceSlot<ItemServices>::Get(); }
  static void Install(ItemServices* s) { SessionServiceSlot<ItemServices>::Install(s); }

  // ---- MirelItemQueryManager and its subscribe controller ----
  virtual bool HasItemQueryManager() { return false; }
  // Adds the item subscription list to the request.
  virtual void SendRelayStarReqSubscribe(KVNF::cs_channel_relaystart_req& req) {
    (void)req;
    Note("SendRelayStarReqSubscribe");
  }
  virtual void CheckRelayStartRes() { Note("CheckRelayStartRes"); }
  virtual void SetSubscribeData(const KVNF::InvenItemQueryResult& result, bool isRelayStart) {
    (void)result;
    Note("SetSubscribeData", isRelayStart);
  }
  virtual void UpdateSubscribeData(const KVNF::PCControlUpdateSubscribeItem& item) {
    (void)item;
    Note("UpdateSubscribeData");
  }
  virtual void ClearSubscribeID() { Note("ClearSubscribeID"); }
  virtual void SetSubscribeStatus(int id, bool active) { Note("SetSubscribeStatus", id, active); }

  // ---- MirelUseItemManager (each only when it exists) ----
  virtual void ClearUseItems() { Note("ClearUseItems"); }
  virtual void ApplyPCControlItems(const google::protobuf::RepeatedPtrField<KVNF::PCControlItem>& items) {
    (void)items;
    Note("ApplyPCControlItems");
  }
  virtual void ApplyPCControlUpdateItems(const KVNF::PCControlUpdateItem& items) {
    (void)items;
    Note("ApplyPCControlUpdateItems");
  }

  // MirelItemCoolTimeManager.SetGlobalCoolTime.
  virtual void SetGlobalCoolTime(const google::protobuf::RepeatedField<std::int64_t>& itemIds, int remainMs,
                                 int totalMs) {
    (void)itemIds;
    Note("SetGlobalCoolTime", remainMs, totalMs);
  }
  // The inventory game model of the character, rebuilt from the control actor.
  virtual void InitInventoryModel() { Note("InitInventoryModel"); }
  // MirelFastEquipPopup.IsEnable of the play scene.
  virtual void SetFastEquipPopupEnabled(bool enabled) { Note("SetFastEquipPopupEnabled", enabled); }
  // InventoryIconCache.SetRelayStartRes.
  virtual void SetRelayStartIcons(const google::protobuf::RepeatedPtrField<KVNF::InvenItemQueryResult>& results) {
    (void)results;
    Note("SetRelayStartIcons");
  }
};
