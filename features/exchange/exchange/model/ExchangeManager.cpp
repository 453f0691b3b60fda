/*
 * Sends the exchange's requests to the field server and hands the answers to whoever asked. A
 * search goes through StartIndexFor and SendSearch, which draws a number from nextContext_ and
 * files the callback under it; the answer handler then updates the start position, the cache and
 * the favourites before the event and the callback run. Item actions draw from the same counter
 * but keep their callbacks in a separate map. Item information uses a request number of its own
 * instead, because it has a single callback slot that each request overwrites.
 */
#include "features/exchange/exchange/model/ExchangeManager.h"

#include <algorithm>
#include <utility>

#include "net/connector/records/player_reports.pb.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/ItemsFace.h"
#include "ui/framework/UIThrobber.h"

namespace UI::Exchange {

namespace {


// Which list of the query a main filter group of that kind restricts; none
// for a kind the search does not know.
google::protobuf::RepeatedField<std::int32_t>* QueryListOf(const std::string& filterType,
                                                            KVNF::InvenItemExchangeQuery& query) {
  if (filterType == "tier") return query.mutable_tier();
  if (filterType == "rarity") return query.mutable_rarity();
  if (filterType == "enchant") return query.mutable_elv();
  if (filterType == "attribute") return query.mutable_attribute();
  if (filterType == "skill") return query.mutable_item_skill();
  return nullptr;
}

}  // namespace

ExchangeManager::ExchangeManager() = default;

ExchangeManager::~ExchangeManager() = default;

const MirelNetworkMethodTable<ExchangeManager>& ExchangeManager::NetworkMethods() {
  // Built on the first call and shared afterwards. Both answers are bound to the field server's
  // agent.
  static const MirelNetworkMethodTable<ExchangeManager> table = {
      MIREL_NETWORK_METHOD(ExchangeManager, On_sc_exchange_item_list_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(ExchangeManager, On_sc_exchange_item_action_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

void ExchangeManager::Start() { Reassign(); }

// ---- queries and cache ----

ExchangeManager::List* ExchangeManager::GetExchangeItemInfo(int depth) {
  auto it = _exchangeItemInfoDic.find(depth);
  return it == _exchangeItemInfoDic.end() ? nullptr : it->second.get();
}

void ExchangeManager::ClearExchangeItemInfo(int depth) {
  // Empties the list but keeps it in the map, so a pointer from GetExchangeItemInfo stays usable,
  // unlike after Clear.
  if (List* list = GetExchangeItemInfo(depth)) list->clear();
}

bool ExchangeManager::CheckExchangeItemFavorite(std::int32_t item_key) const {
  return std::find(_exchangeItemFavoriteList.begin(), _exchangeItemFavoriteList.end(), item_key) !=
         _exchangeItemFavoriteList.end();
}

std::int64_t ExchangeManager::SearchStartIndex(int depth) const {
  // Looks up without adding an entry, which is what lets it be const; StartIndexFor does add one.
  auto it = _searchDepthIndexDic.find(depth);
  return it == _searchDepthIndexDic.end() ? 0 : it->second;
}

ExchangeManager::List& ExchangeManager::CacheOf(int depth) {
  // operator[] leaves a null pointer for a new depth, so the list has to be made before it is
  // dereferenced.
  std::unique_ptr<List>& list = _exchangeItemInfoDic[depth];
  if (!list) list = std::make_unique<List>();
  return *list;
}

void ExchangeManager::Clear() {
  EventExchangeItemListRes.Clear();
  EventManagementItemInfoRes = nullptr;
  // Destroys the lists themselves; pointers handed out by GetExchangeItemInfo dangle from here on.
  _exchangeItemInfoDic.clear();
  _exchangeItemFavoriteList.clear();
}

void ExchangeManager::Order(List& list) {
  // Server entries come first by position, then client-made ones (negative _index) by their static
  // order; ties keep their sequence. Positions 5, -1 (order 2), 3, -1 (order 1) become 3, 5, -1
  // (order 1), -1 (order 2).
  std::stable_sort(list.begin(), list.end(), [](const ExchangeItemInfo& a, const ExchangeItemInfo& b) {
    const bool aServer = a._index >= 0, bServer = b._index >= 0;
    if (aServer != bServer) return aServer;
    if (aServer) return a._index < b._index;
    return a._itemData.order < b._itemData.order;
  });
}

// ---- searches ----

std::int64_t ExchangeManager::StartIndexFor(int depth, bool isFirstIndex) {
  // A depth not searched before gets a stored 0. Asking for the first page does not reset the
  // stored position; the answer handler does that when the page arrives.
  const std::int64_t stored = _searchDepthIndexDic.try_emplace(depth, 0).first->second;
  return isFirstIndex ? 0 : stored;
}

void ExchangeManager::ApplyMainFilters(const std::vector<FilterGroupMainOption>& groups,
                                       KVNF::InvenItemExchangeQuery& query) {
  for (const FilterGroupMainOption& group : groups) {
    google::protobuf::RepeatedField<std::int32_t>* list = QueryListOf(group._filterType, query);
    if (!list) continue;
    // Cleared before the Restricts check, so a group that restricts nothing leaves its list empty.
    // With two groups of one kind, the later one replaces the values of the earlier.
    list->Clear();
    if (!group.Restricts()) continue;
    for (std::int32_t value : group._optionValues) list->Add(value);
  }
}

void ExchangeManager::ApplySubFilters(const std::vector<FilterSubOption>& options,
                                      KVNF::InvenItemExchangeQuery& query) {
  query.clear_stat_view_id();
  for (const FilterSubOption& option : options) {
    // Only switched-on options are sent: 11 on, 12 off and 13 on give the ids 11 and 13.
    if (option._value) query.add_stat_view_id(option._statViewKey);
  }
}

void ExchangeManager::SendExchangeSearchItemInfo(int depth, bool isFirstIndex, int categoryKey,
                                                 const std::vector<FilterGroupMainOption>* mainFilterList,
                                                 const std::vector<FilterSubOption>* subFilterList,
                                                 const ExchangeItemInfo* selectInfo, int sortPriceOrder,
                                                 SearchCallback callback) {
  KVNF::cs_exchange_item_list_req req;
  req.set_step(depth);
  req.set_filter(categoryKey);
  req.set_start_idx(StartIndexFor(depth, isFirstIndex));
  req.set_view_count(PAGE_COUNT);
  if (selectInfo) req.set_item_key(selectInfo->_itemKey);
  if (mainFilterList) ApplyMainFilters(*mainFilterList, *req.mutable_query());
  if (subFilterList) ApplySubFilters(*subFilterList, *req.mutable_query());
  // Only the listing search names a variant and a price order. With an entry of rarity 3 and
  // enchant level 2 selected, depth 3 sends key, 3 and 2, while depth 2 sends the key alone.
  if (depth == kDepthListing) {
    req.set_rarity(selectInfo ? selectInfo->_rarity : 0);
    req.set_elv(selectInfo ? selectInfo->_enchantLv : 0);
    req.mutable_query()->set_order_type(sortPriceOrder);
  }
  SendSearch(depth, req, std::move(callback));
}

void ExchangeManager::SendExchangeSearchItemInfoByItemKeyList(int depth, bool isFirstIndex, int categoryKey,
                                                              const std::vector<std::int32_t>& itemKeyList,
                                                              const std::vector<FilterGroupMainOption>* mainFilterList,
                                                              int /*sortPriceOrder*/, SearchCallback callback) {
  // The keys go into the query's repeated item_key, not into the request's single item_key that a
  // selected entry fills.
  KVNF::cs_exchange_item_list_req req;
  req.set_step(depth);
  req.set_filter(categoryKey);
  req.set_start_idx(StartIndexFor(depth, isFirstIndex));
  req.set_view_count(PAGE_COUNT);
  if (!itemKeyList.empty()) {
    for (std::int32_t key : itemKeyList) req.mutable_query()->add_item_key(key);
  }
  if (mainFilterList) ApplyMainFilters(*mainFilterList, *req.mutable_query());
  SendSearch(depth, req, std::move(callback));
}

void ExchangeManager::SendSearch(int depth, KVNF::cs_exchange_item_list_req& req, SearchCallback callback) {
  const std::int64_t context = nextContext_++;
  auto latest = latestSearch_.find(depth);
  // The answer of the replaced search will be dropped before its callback is looked up, so the
  // callback has to be removed here or it would stay in the map for good.
  if (latest != latestSearch_.end()) _exchangeItemInfoCallback.erase(latest->second);
  latestSearch_[depth] = context;
  req.set_context(context);
  // Filed before sending, so the answer can find it. An empty callback is not filed; such a search
  // is heard through the event only.
  if (callback) _exchangeItemInfoCallback[context] = std::move(callback);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

bool ExchangeManager::IsSuperseded(int depth, std::int64_t context) const {
  // Only contexts this manager has already given out, from 1000 up to but not including
  // nextContext_, can be superseded. If depth 1 was searched with 1000 and then 1001, the answer
  // to 1000 is dropped and the one to 1001 passes.
  if (context < kFirstContext || context >= nextContext_) return false;
  auto latest = latestSearch_.find(depth);
  return latest == latestSearch_.end() || latest->second != context;
}

void ExchangeManager::On_sc_exchange_item_list_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                   const KVNF::sc_exchange_item_list_res& res) {
  const std::int64_t context = res.context();
  // An answer without a step is taken to carry its depth in the context.
  const int depth = res.has_step() ? res.step() : static_cast<int>(context);
  if (IsSuperseded(depth, context)) return;
  // The old list is dropped only when the first page arrives, so it stays readable while the
  // search is under way. Later pages add to it.
  if (res.start_idx() == 0) {
    _searchDepthIndexDic[depth] = 0;
    CacheOf(depth).clear();
  }
  // Runs after the reset above: an empty first page leaves 0, and an empty later page leaves the
  // position as it was.
  if (res.result_size() > 0) _searchDepthIndexDic[depth] = res.result(res.result_size() - 1).index();
  if (res.favorite()) _exchangeItemFavoriteList.assign(res.favorite_list().begin(), res.favorite_list().end());
  UpdateExchangeItemInfo(depth, res.item_key(), res.result());
  // The cache and favourites are already up to date here, so listeners can read them from the
  // manager.
  EventExchangeItemListRes.Invoke(res);
  // Looked up only after the event, because a listener may start a new search of this depth, and
  // SendSearch then removes this callback.
  auto it = _exchangeItemInfoCallback.find(context);
  if (it == _exchangeItemInfoCallback.end()) return;
  // Moved out and erased before the call, since the callback may itself start a search and change
  // the map.
  SearchCallback callback = std::move(it->second);
  _exchangeItemInfoCallback.erase(it);
  if (callback) callback(res);
}

// ---- actions ----

std::int64_t ExchangeManager::SendExchangeItemAction(std::int64_t /*context*/, CS_EXCHANGE_ITEM_ACTION_TYPE actionType,
                                                     std::int64_t aid, const std::vector<std::int64_t>& item_ids,
                                                     std::int64_t price, std::int32_t item_key, std::int64_t count,
                                                     ActionCallback callback) {
  // On a return of 0 nothing was sent and the callback will never run, so the caller has to check
  // for it.
  if (item_ids.empty()) return 0;
  KVNF::cs_exchange_item_action_req req;
  req.set_action(static_cast<int>(actionType));
  // Registering again sends all the ids; editing the price and buying use only the first one.
  switch (actionType) {
    case CS_EXCHANGE_ITEM_ACTION_TYPE::Reregist:
      for (std::int64_t id : item_ids) req.add_item_ids(id);
      break;
    case CS_EXCHANGE_ITEM_ACTION_TYPE::EditPrice:
      req.set_item_id(item_ids.front());
      req.set_price(price);
      break;
    case CS_EXCHANGE_ITEM_ACTION_TYPE::Purchase:
      req.set_aid(aid);
      req.set_item_id(item_ids.front());
      req.set_price(price);
      req.set_item_key(item_key);
      req.set_value(count);
      break;
    default:
      return 0;
  }
  // Drawn after the checks, so a refused action uses up no context. The counter is shared with the
  // searches, which keeps every context distinct.
  const std::int64_t sent = nextContext_++;
  req.set_context(sent);
  if (callback) _exchangeItemActionCallback[sent] = std::move(callback);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
  return sent;
}

void ExchangeManager::On_sc_exchange_item_action_res(AGENTTYPE /*agent*/, std::int64_t /*context*/,
                                                     const KVNF::sc_exchange_item_action_res& res) {
  // Stops the throbber for every answer, even one that no callback waits for.
  UIThrobber::StopIndicator();
  auto it = _exchangeItemActionCallback.find(res.context());
  if (it == _exchangeItemActionCallback.end()) return;
  // Taken out of the map first, so that the callback can send another action and a repeated answer
  // finds nothing to call.
  ActionCallback callback = std::move(it->second);
  _exchangeItemActionCallback.erase(it);
  if (callback) callback(res);
}

// ---- item information, lists and moves ----

void ExchangeManager::SendRequestCustomInvenItemInfo(std::int32_t itemKey, std::int32_t rarity,
                                                     std::int32_t enchantLv, InfoCallback callback) {
  KVNF::InvenItemInfoQuery query;
  query.mutable_make_info()->set_item_key(itemKey);
  query.mutable_make_info()->set_rarity(rarity);
  query.mutable_make_info()->set_elv(enchantLv);
  SendItemInfo(query, std::move(callback));
}

void ExchangeManager::SendRequestCustomInvenItemInfo(std::int64_t owner_aid, std::int64_t order_id,
                                                     InfoCallback callback) {
  KVNF::InvenItemInfoQuery query;
  query.set_exhange_owner_aid(owner_aid);
  query.set_exhange_order_id(order_id);
  SendItemInfo(query, std::move(callback));
}

void ExchangeManager::SendItemInfo(const KVNF::InvenItemInfoQuery& query, InfoCallback callback) {
  UIThrobber::StartIndicator(true);
  // Replaces the callback of a request still under way; the number below keeps that request's
  // answer from reaching the new callback.
  EventManagementItemInfoRes = std::move(callback);
  const std::uint64_t request = ++infoRequest_;
  KVNF::cs_management_item_info_req req;
  *req.add_query() = query;
  // The answer may come after this manager is gone, so the lambda holds a weak token beside the
  // raw this.
  std::weak_ptr<const void> alive = WatchNetworkLifetime();
  const std::int64_t sent = ItemsFace::Get().SendItemInfo(
      req,
      [this, alive, request](const KVNF::sc_management_item_info_res& res) {
        UIThrobber::StopIndicator();
        // An answer to an earlier request would show another item.
        if (alive.expired() || request != infoRequest_ || !EventManagementItemInfoRes) return;
        EventManagementItemInfoRes(res);
      },
      true);
  // A result of 0 is treated as nothing sent: no answer would come to stop the throbber started
  // above.
  if (sent == 0) UIThrobber::StopIndicator();
}

void ExchangeManager::SendRequestInventoryItemListByQuery(std::int64_t context, std::int32_t invenType) {
  std::weak_ptr<const void> alive = WatchNetworkLifetime();
  ItemsFace::Get().SendInvenItemListForExchange(context, invenType,
                                                [this, alive](const KVNF::sc_management_item_list_res& res) {
                                                  // Needs no member, so it runs before the lifetime
                                                  // check and the throbber stops even when the manager
                                                  // is gone.
                                                  UIThrobber::StopIndicator();
                                                  if (!alive.expired()) EventManagementItemListRes.Invoke(res);
                                                });
}

void ExchangeManager::SendManagementItemChangeReq(std::int64_t context, Define::Inventory::ChangeAction action,
                                                  const std::vector<KVNF::ItemIdAmountParam>& sellItemList,
                                                  std::int32_t curInven, std::int32_t targetInven,
                                                  ChangeCallback callback) {
  ItemChangeRequest req(action, 0, targetInven);
  // The caller's own context goes out here, unlike in SendExchangeItemAction, and the callback is
  // handed to the item service instead of being filed in this manager.
  req.context = context;
  req.invenType = curInven;
  for (const KVNF::ItemIdAmountParam& item : sellItemList)
    req.itemAmounts.push_back({item.itemids(), item.amount(), item.price(), item.slot()});
  ItemsFace::Get().SendItemChange(req, std::move(callback), true);
}

void ExchangeManager::SendUIInteractionPushFromExchange(int event_type) {
  KVNF::cs_ui_interaction_push push;
  // A fixed 0; the push draws no number from nextContext_ and files no callback.
  push.set_context(0);
  push.set_ui_tagid("exchange");
  push.set_event_type(event_type);
  MirelNetworkFieldServer::SendUIInteractionPush(push);
}

}  // namespace UI::Exchange
