#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "features/items/model/InvenItemCommon.h"
#include "features/items/model/ItemCapacityObserver.h"
#include "features/items/model/ItemSubscribeType.h"
#include "features/items/model/MirelItemCommon.h"
#include "features/items/model/MirelItemQuery.h"
#include "features/items/model/MirelItemQuerySubscribeController.h"
#include "net/connector/AgentTypes.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/items.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/MirelNetworkTarget.h"
#include "net/session/MirelPCControlUpdateEvent.h"
#include "services/InvenType.h"
#include "services/ItemChangeRequest.h"
#include "ui/widgets/itemmodel/ItemQueryList.h"

namespace KVNF {
class cs_channel_relaystart_req;
class sc_reward_info_res;
}  // namespace KVNF

// The item model's service, for the run: one query per inventory (made at
// construction, in the server's order), every full item list and pushed
// change applied to them, lookups and owned counts, the bag fill of the
// character inventory, the subscriptions and the item requests with their
// one-shot answers (30 seconds) and the busy indicator. Subscription ids
// and inventory types the client has no query for are logged and left
// alone. Main thread only.
class MirelItemQueryManager : public MirelNetworkLifetime {
 public:
  using InvenType = Define::Inventory::InvenType;
  using ItemSubscribeType = Define::Inventory::ItemSubscribeType;
  using Item = MirelItemQuery::Item;

  // Subscription groups the screens ask for.
  enum class ItemSubscribeQueryType : int { Inventory = 0, PrivateShop = 1, Depository = 2, Housing = 3, Mannequin = 4 };

  MirelItemQueryManager();
  ~MirelItemQueryManager();
  MirelItemQueryManager(const MirelItemQueryManager&) = delete;
  MirelItemQueryManager& operator=(const MirelItemQueryManager&) = delete;

  static const MirelNetworkMethodTable<MirelItemQueryManager>& NetworkMethods();
  // Registers the answer handlers on the field agent (again after the
  // network hub forgot them; a second call adds nothing).
  void Start();
  // Empties every inventory (the play scene unloads); sizes, sorts and
  // listeners stay.
  void Clear();
  // Zeroes the local player's gold, quest medal, cash, magic stone, move
  // item and skill points (their observers hear 0); nothing without the
  // local player's actor.
  void ResetItemData();

  MirelItemQuery* GetItemQuery(InvenType type) const;
  MirelItemQuery* GetItemQuery(ItemSubscribeType type) const;
  const std::vector<std::unique_ptr<MirelItemQuery>>& GetItemQueryAll() const { return queries_; }
  InvenType GetInvenTypeByItemId(std::int64_t itemId) const;
  // The reach of an item list model into these inventories: their live
  // lists and change listeners (inventories without a query list nothing).
  // The manager outlives the models over it.
  ItemQueryList::Access ListAccess();

  // ---- server data ----
  void SetSubscribeData(const KVNF::InvenItemQueryResult& result, bool isRelayStart);
  void UpdateSubscribeData(const KVNF::PCControlUpdateSubscribeItem& update, const std::function<void()>& after);
  void On_sc_management_item_list_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_management_item_list_res& res);
  void On_sc_management_item_change_res(AGENTTYPE agent, std::int64_t context,
                                        const KVNF::sc_management_item_change_res& res);
  void On_sc_management_item_info_res(AGENTTYPE agent, std::int64_t context,
                                      const KVNF::sc_management_item_info_res& res);
  void On_sc_get_usableitem_reward_catalog_res(AGENTTYPE agent, std::int64_t context,
                                               const KVNF::sc_get_usableitem_reward_catalog_res& res);
  // Runs the request's callback, then the reward-info listeners.
  void On_sc_reward_info_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_reward_info_res& res);
  ItemListeners<const KVNF::sc_reward_info_res&>& EventRewardInfoRes() { return rewardInfo_; }
  // Its listeners hear every item-list answer once its lists are applied
  // and the request's callback ran; they stay over Clear.
  ItemListeners<const KVNF::sc_management_item_list_res&>& EventItemListRes() { return itemListRes_; }
  // The resource values and owned amounts the lists and pushes carry.
  MirelItemCommon& ItemCommon() { return common_; }
  // The currency items' full records.
  InvenItemCommon& CurrencyInfo() { return currencyInfo_; }

  // ---- lookups and counts ----
  Item GetItem(std::int64_t instanceId) const;
  Item GetItem(InvenType type, std::int64_t instanceId) const;
  Item GetItemByKey(InvenType type, std::int32_t key) const;
  std::vector<Item> GetItemCopyList(InvenType type) const;
  Item GetFirstItemByKey(InvenType type, std::int32_t itemKey) const { return GetItemByKey(type, itemKey); }
  // The inventory's live list (empty without a query); with the query's
  // refresh context, which changes with every applied list or push (-1
  // without a query).
  const std::vector<Item>& GetItemList(InvenType type) const;
  const std::vector<Item>& GetItemList(InvenType type, std::int64_t& refreshContext) const;
  // Appends the inventory's records; false, with nothing appended, without
  // a query.
  bool TryGetItemList(InvenType type, std::vector<Item>& itemList) const;
  // Appends the records of the key from every inventory, in the queries'
  // order.
  void GetInvenItemListByItemKey(std::int32_t itemKey, std::vector<Item>& outList) const;
  // The distinct item keys of the inventories, in order of first sight.
  std::vector<std::int32_t> GetItemKeyList(const std::vector<InvenType>& invenTypes) const;
  // How many of the key the raw materials hold.
  std::int64_t GetRawMateralItemSumCountByItemKey(std::int32_t itemKey) const {
    return GetItemAllCountByKey(InvenType::RawMaterial, itemKey);
  }
  std::int64_t GetItemAllCountByKey(InvenType type, std::int32_t itemKey) const;
  // By the item's row: currencies from the user inventory, stone pieces
  // from the raw materials, housing items from the housing inventory,
  // others from the bag (and the depository with `total`); 0 without a row.
  std::int64_t GetHaveInvenItemCount(std::int32_t itemKey, bool total) const;
  std::vector<Item> GetEquippedItemList() const;
  bool IsContainItem(InvenType type, std::int64_t instanceId) const { return GetItem(type, instanceId) != nullptr; }
  std::vector<Item> GetItemListByItemKey(InvenType type, std::int32_t itemKey) const;
  // The worn bag item in the place of the row.
  Item GetSameEquipItem(const GameItemData& itemData) const;
  // The server's sort slot of the bag (0), raw materials (1) or housing
  // (2); -1 for any other.
  int GetSortType(int type) const;
  // The server's sort slot of the inventory; -1 without a query.
  int GetSortType(InvenType type) const;

  // ---- bag fill ----
  int GetItemCapacity(InvenType type) const;
  void SetItemCapacity(InvenType type, int capacity);
  void UpdateItemCapacity();
  // The fill of a list result: its size less its remaining slots.
  void UpdateItemCapacity(const KVNF::InvenItemQueryResult& queryResult);
  int UsedSlots() const { return capacity_.Value1(); }
  int OpenSlots() const { return capacity_.Value2(); }
  bool IsFull() const { return capacity_.IsFull(); }
  // Its listeners hear (used, open) at every change of the bag fill; the
  // manager's own shows the bag-full bubble of the HUD menu's inventory
  // button.
  ItemCapacityObserver& CapacityObserver() { return capacity_; }
  static void NotifyTopButtonMessage(int haveItemCount, int openSlotCount);

  // An item change of the player's actor events: a crystal exchange shows
  // its changed items in the common reward panel.
  static void SetIngameShopItemRewardByActorEvent(const std::string& reason,
                                                  const std::vector<ItemChangeStruct>* changes);

  // ---- subscriptions ----
  MirelItemQuerySubscribeController& SubscribeController() { return subscribe_; }
  static std::vector<ItemSubscribeType> GetSubscribeTypeArray(ItemSubscribeQueryType type);
  void SendSubscribeReq(ItemSubscribeQueryType type, MirelItemQuerySubscribeController::OnList onAnswer,
                        bool towerCheck, bool privateShop);
  void SendUnSubScribeReq(ItemSubscribeQueryType type);
  void CheckRelayStartRes() { subscribe_.SubscribeCurrent(); }
  void SendRelayStarReqSubscribe(KVNF::cs_channel_relaystart_req& req) const;

  // ---- item requests ----
  // The one place an item change request is made: from `request`, under
  // its own context when it is 1 or more, else a new one; the context the
  // answer will carry.
  std::int64_t SendItemChange(const ItemChangeRequest& request,
                              std::function<void(const KVNF::sc_management_item_change_res&)> onAnswer,
                              bool indicator);
  // An item info request (without a busy indicator unless asked); the
  // context of its answer.
  std::int64_t SendItemInfo(const KVNF::cs_management_item_info_req& req,
                            std::function<void(const KVNF::sc_management_item_info_res&)> onAnswer, bool indicator);
  using OnList = std::function<void(const KVNF::sc_management_item_list_res&)>;
  using OnInfo = std::function<void(const KVNF::sc_management_item_info_res&)>;
  // The server sorts an inventory (slot 1) by a sort kind and direction.
  std::int64_t SendReqSort(InvenType type, int sortType, int useAscSort, OnList onAnswer);
  // The private shop's state; a context only with a callback; no indicator.
  void SendPrivateShopState(OnList onAnswer);
  // Under the given context when it is 1 or more; modal indicator.
  std::int64_t SendInvenItemListForExchange(std::int64_t context, InvenType type, OnList onAnswer);
  std::int64_t SendCustomItemInfo(const KVNF::cs_management_item_info_req& req, OnInfo onAnswer, std::int64_t context,
                                  bool indicator);
  // The opened items of changes, each asked by instance id, or by key when
  // it has none; changes without a row or a storage row are left out.
  std::int64_t SendBoxOpenItemInfo(const google::protobuf::RepeatedPtrField<KVNF::ItemChange>& changes,
                                   OnInfo onAnswer, bool indicator);
  std::int64_t SendUsableItemRewardCatalogRequest(
      std::int32_t itemKey, std::function<void(const KVNF::sc_get_usableitem_reward_catalog_res&)> onAnswer);
  // Without a callback the given context goes out as it is.
  void SendRewardInfo(std::int64_t context, const std::string& klass, const std::vector<std::string>* questIds,
                      const std::vector<int>* rewardKeys, std::function<void(const KVNF::sc_reward_info_res&)> onAnswer);
  std::int64_t SendInvenItemList(InvenType type, std::function<void(const KVNF::sc_management_item_list_res&)> onAnswer,
                                 int sortSlot, bool towerCheck);

  // Listeners of the records of pushes, as queries report them.
  std::function<void(InvenType, const KVNF::InvenItem&)> onAddedItem;
  std::function<void(InvenType, const KVNF::InvenItem&)> onUpdateItem;
  std::function<void(std::int64_t)> onRemoveItem;

 private:
  void AddItemQuery(InvenType invenType, ItemSubscribeType subscribeType);
  void KeyCurrencies(KVNF::InvenItemQueryResult& result);
  void KeyCurrencies(google::protobuf::RepeatedPtrField<KVNF::InvenItem>& items);
  void KeyDeletedCurrencies(google::protobuf::RepeatedField<std::int64_t>& ids) const;
  MirelItemQuery* QueryOf(int invenType, int subscribeId) const;

  std::vector<std::unique_ptr<MirelItemQuery>> queries_;
  MirelItemQuerySubscribeController subscribe_;
  MirelItemCommon common_;
  InvenItemCommon currencyInfo_;
  ItemListeners<const KVNF::sc_reward_info_res&> rewardInfo_;
  ItemListeners<const KVNF::sc_management_item_list_res&> itemListRes_;
  // Server id of each currency record, by the item key it is held under.
  std::unordered_map<std::int64_t, std::int64_t> currencyKeyOfId_;
  ItemCapacityObserver capacity_;
};
