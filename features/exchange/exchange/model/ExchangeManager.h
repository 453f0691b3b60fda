#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "features/exchange/exchange/model/ExchangeItemInfo.h"
#include "features/exchange/exchange/model/FilterGroupMainOption.h"
#include "features/exchange/exchange/model/FilterSubOption.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "net/connector/records/items.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/SessionManager.h"
#include "services/ChangeAction.h"

class GameExchangeItemData;

namespace UI::Exchange {

// The client's one access point to the player market on the field server.
//
// Searches: one page at one of three depths (1 the exchange items, 2 the
// variants of one item by rarity and enchant level, 3 the single listings
// of one variant), by category, filters and the selected entry, or by a
// list of item keys. Per depth it keeps the merged, ordered list of the
// entries found and the start position of the next page; the favourites
// are those the server last sent. Every search request carries a context
// of its own and the latest request of a depth is the one its callers
// hear: a late answer of an earlier search of that depth is dropped, so
// that an older category's results never show under a newer one.
//
// Item actions (buy, edit the price, register again) also carry a context
// of their own each, so that the answer of one purchase never finishes
// another pending one. Item information, inventory lists and item moves go
// through the item service.
//
// One instance for the run (Get), owned by the subsystem's face; Clear
// runs when the play scene unloads. Main thread only.
class ExchangeManager : public SessionManager<ExchangeManager> {
 public:
  enum class CS_EXCHANGE_ITEM_ACTION_TYPE : int { Purchase = 0, EditPrice = 1, Reregist = 2 };

  static constexpr int PAGE_COUNT = 30;
  // The search depths.
  static constexpr int kDepthItem = 1;
  static constexpr int kDepthVariant = 2;
  static constexpr int kDepthListing = 3;

  using SearchCallback = std::function<void(const KVNF::sc_exchange_item_list_res&)>;
  using ActionCallback = std::function<void(const KVNF::sc_exchange_item_action_res&)>;
  using InfoCallback = std::function<void(const KVNF::sc_management_item_info_res&)>;
  using ChangeCallback = std::function<void(const KVNF::sc_management_item_change_res&)>;
  using List = std::vector<ExchangeItemInfo>;

  ExchangeManager();
  ~ExchangeManager() override;

  static const MirelNetworkMethodTable<ExchangeManager>& NetworkMethods();
  // Registers the answer handlers (again after a main scene start).
  void Start();

  // Every search answer.
  engine::Event<const KVNF::sc_exchange_item_list_res&> EventExchangeItemListRes;
  // Every inventory list answer; the sell, settlement and record screens
  // listen while shown.
  engine::Event<const KVNF::sc_management_item_list_res&> EventManagementItemListRes;
  // The one callback of item information answers; each information
  // request replaces it.
  InfoCallback EventManagementItemInfoRes;

  // ---- queries and cache ----
  // The cache of a depth; none before it has one.
  List* GetExchangeItemInfo(int depth);
  void ClearExchangeItemInfo(int depth);
  const std::vector<std::int32_t>& GetExchangeItemFavoriteList() const { return _exchangeItemFavoriteList; }
  bool CheckExchangeItemFavorite(std::int32_t item_key) const;
  // The start position of the next page of a depth (0 before any).
  std::int64_t SearchStartIndex(int depth) const;
  // Merges server results, static rows or made entries into a depth's
  // cache, then orders it.
  void UpdateExchangeItemInfo(int depth, std::int32_t item_key,
                              const google::protobuf::RepeatedPtrField<KVNF::InvenItemExchangeQueryResult>& infoList);
  void UpdateExchangeItemInfo(int depth, const std::vector<std::shared_ptr<GameExchangeItemData>>& infoList);
  void UpdateExchangeItemInfo(int depth, const List& infoList);
  // Forgets the search listeners and the information callback, drops every
  // depth's cache and empties the favourites.
  void Clear();

  // ---- requests ----
  void SendExchangeSearchItemInfo(int depth, bool isFirstIndex, int categoryKey,
                                  const std::vector<FilterGroupMainOption>* mainFilterList,
                                  const std::vector<FilterSubOption>* subFilterList, const ExchangeItemInfo* selectInfo,
                                  int sortPriceOrder, SearchCallback callback);
  // One page restricted to the item keys (keyword search, favourites);
  // the price order is not sent.
  void SendExchangeSearchItemInfoByItemKeyList(int depth, bool isFirstIndex, int categoryKey,
                                               const std::vector<std::int32_t>& itemKeyList,
                                               const std::vector<FilterGroupMainOption>* mainFilterList,
                                               int sortPriceOrder, SearchCallback callback);
  // Nothing goes out without an id; the context of the caller is replaced
  // by one of the request's own. The context sent, 0 for none.
  std::int64_t SendExchangeItemAction(std::int64_t context, CS_EXCHANGE_ITEM_ACTION_TYPE actionType, std::int64_t aid,
                                      const std::vector<std::int64_t>& item_ids, std::int64_t price,
                                      std::int32_t item_key, std::int64_t count, ActionCallback callback);
  // The full item of a made item (key, rarity, enchant level) or of a
  // listing; only the latest request's answer reaches the callback.
  void SendRequestCustomInvenItemInfo(std::int32_t itemKey, std::int32_t rarity, std::int32_t enchantLv,
                                      InfoCallback callback);
  void SendRequestCustomInvenItemInfo(std::int64_t owner_aid, std::int64_t order_id, InfoCallback callback);
  // The item list of an inventory; the answer goes to
  // EventManagementItemListRes.
  void SendRequestInventoryItemListByQuery(std::int64_t context, std::int32_t invenType);
  void SendManagementItemChangeReq(std::int64_t context, Define::Inventory::ChangeAction action,
                                   const std::vector<KVNF::ItemIdAmountParam>& sellItemList, std::int32_t curInven,
                                   std::int32_t targetInven, ChangeCallback callback);
  // The exchange window opened (0) or closed (1).
  void SendUIInteractionPushFromExchange(int event_type);

  // ---- answers ----
  void On_sc_exchange_item_list_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_exchange_item_list_res& res);
  void On_sc_exchange_item_action_res(AGENTTYPE agent, std::int64_t context,
                                      const KVNF::sc_exchange_item_action_res& res);

 private:
  // The first context of the manager's requests; the depths and the
  // screens' move contexts stay below it.
  static constexpr std::int64_t kFirstContext = 1000;

  static void ApplyMainFilters(const std::vector<FilterGroupMainOption>& groups, KVNF::InvenItemExchangeQuery& query);
  static void ApplySubFilters(const std::vector<FilterSubOption>& options, KVNF::InvenItemExchangeQuery& query);
  static void Order(List& list);
  // The first page's position or the depth's stored one.
  std::int64_t StartIndexFor(int depth, bool isFirstIndex);
  // Registers the request as its depth's latest and sends it.
  void SendSearch(int depth, KVNF::cs_exchange_item_list_req& req, SearchCallback callback);
  // Whether an answer belongs to an earlier search of its depth.
  bool IsSuperseded(int depth, std::int64_t context) const;
  List& CacheOf(int depth);
  void MergeItems(List& list, const google::protobuf::RepeatedPtrField<KVNF::InvenItemExchangeQueryResult>& results);
  void MergeVariants(List& list, int depth, std::int32_t item_key,
                     const google::protobuf::RepeatedPtrField<KVNF::InvenItemExchangeQueryResult>& results);
  void SendItemInfo(const KVNF::InvenItemInfoQuery& query, InfoCallback callback);

  std::map<std::int64_t, SearchCallback> _exchangeItemInfoCallback;
  std::map<std::int64_t, ActionCallback> _exchangeItemActionCallback;
  std::map<std::int64_t, std::int64_t> _searchDepthIndexDic;
  std::map<int, std::unique_ptr<List>> _exchangeItemInfoDic;
  std::vector<std::int32_t> _exchangeItemFavoriteList;
  // The context of the latest search of each depth.
  std::map<int, std::int64_t> latestSearch_;
  std::int64_t nextContext_ = kFirstContext;
  // The number of the latest item information request.
  std::uint64_t infoRequest_ = 0;
};

}  // namespace UI::Exchange
