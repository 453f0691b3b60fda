#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "services/ItemsFace.h"
#include "services/testing/RecordingDouble.h"

// Records the item calls and answers from its fields (provide it with ScopedFace).
class RecordingItems : public ItemsFace, public RecordingDouble {
 public:
  bool HasItemQueryManager() override { return hasItemQueryManager; }
  // The counts the owned-count lookup answers (0 for keys not set).
  std::map<std::int32_t, std::int64_t> itemCounts;
  std::int64_t GetHaveInvenItemTotalCount(std::int32_t itemKey) override {
    auto it = itemCounts.find(itemKey);
    return it == itemCounts.end() ? 0 : it->second;
  }
  void SendRelayStarReqSubscribe(KVNF::cs_channel_relaystart_req& /*req*/) override {
    Note("SendRelayStarReqSubscribe");
  }
  void CheckRelayStartRes() override { Note("CheckRelayStartRes"); }
  void SetSubscribeData(const KVNF::InvenItemQueryResult& /*result*/, bool isRelayStart) override {
    Note("SetSubscribeData", isRelayStart);
  }
  void UpdateSubscribeData(const KVNF::PCControlUpdateSubscribeItem& /*item*/) override { Note("UpdateSubscribeData"); }
  void ClearSubscribeID() override { Note("ClearSubscribeID"); }
  void SetSubscribeStatus(int id, bool active) override { Note("SetSubscribeStatus", id, active); }
  void ClearUseItems() override { Note("ClearUseItems"); }
  void ApplyPCControlItems(const google::protobuf::RepeatedPtrField<KVNF::PCControlItem>& /*items*/) override {
    Note("ApplyPCControlItems");
  }
  void ApplyPCControlUpdateItems(const KVNF::PCControlUpdateItem& /*items*/) override {
    Note("ApplyPCControlUpdateItems");
  }
  void SetGlobalCoolTime(const google::protobuf::RepeatedField<std::int64_t>& /*itemIds*/, int remainMs,
                         int totalMs) override {
    Note("SetGlobalCoolTime", remainMs, totalMs);
  }
  void InitInventoryModel() override { Note("InitInventoryModel"); }
  void SetFastEquipPopupEnabled(bool enabled) override { Note("SetFastEquipPopupEnabled", enabled); }
  void ForceShowItem(std::int64_t itemId) override { Note("ForceShowItem", itemId); }
  void SetRelayStartIcons(const google::protobuf::RepeatedPtrField<KVNF::InvenItemQueryResult>& /*results*/) override {
    Note("SetRelayStartIcons");
  }

  // The answers of the queries.
  bool hasItemQueryManager = false;
};
