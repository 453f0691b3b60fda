/*
 * Asks the field server for collections and merges its replies into per-sort lists, progress and
 * stat lines that the getters read. A list reply updates progress, stats and notices first, then
 * the list itself, and either fetches the next page or tells the listeners. Ordering a list needs
 * the set of collections that owned items or servants fit, which is built when first wanted and
 * then kept until something rebuilds or clears it. An action reply edits the held lists in place
 * instead of fetching them again.
 */
#include "features/collections/model/CollectionManager.h"

#include <algorithm>

#include "core/MirelClock.h"
#include "data/rows/GameCollectionFilterStatData.h"
#include "data/rows/GameCollectionSortData.h"
#include "data/rows/GameStateViewData.h"
#include "features/collections/model/CollectionSlotRule.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/HudFace.h"
#include "services/ServantsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UIThrobber.h"
#include "ui/hud/notice/MirelNoticeManager.h"

namespace {


// The four requests that expect a reply call this before sending, and both reply handlers stop the
// indicator first, even for a failed action.
void StartBusy() { UIThrobber::StartIndicator(true, true, true, 30.0f); }

KVNFCopyClass::InvenItem CopyOf(const KVNF::InvenItem& record) {
  KVNFCopyClass::InvenItem item;
  item.CopyEx(record);
  return item;
}

}  // namespace

const MirelNetworkMethodTable<CollectionManager>& CollectionManager::NetworkMethods() {
  static const MirelNetworkMethodTable<CollectionManager> table = {
      MIREL_NETWORK_METHOD(CollectionManager, On_sc_clt_list_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(CollectionManager, On_sc_clt_action_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

CollectionManager::CollectionManager() = default;

CollectionManager::~CollectionManager() = default;

// ---- static data ----

void CollectionManager::EnsureSortTable() {
  // The flag is set before reading, so a table without rows is read once and not tried again. The
  // list survives Clear while the key map does not, which is why the two are tested apart and the
  // map is refilled from the list.
  if (!sortListBuilt_) {
    sortListBuilt_ = true;
    for (const auto& row : GameCollectionSortData::GetCache()) {
      if (!row) continue;
      _sortList.push_back({row->category_key, row->category.str(), row->sort.str(), row->sort_title.str(), row->order});
    }
  }
  if (_categoryKeyDic.empty()) {
    for (const CategorySortInfo& info : _sortList) _categoryKeyDic.emplace(info.Sort, info.CategoryKey);
  }
}

std::int32_t CollectionManager::GetCategoryKey(const std::string& sort) {
  EnsureSortTable();
  const auto it = _categoryKeyDic.find(sort);
  return it == _categoryKeyDic.end() ? 0 : it->second;
}

std::int32_t CollectionManager::GetSortOrder(const std::string& sort) {
  EnsureSortTable();
  for (const CategorySortInfo& info : _sortList) {
    if (info.Sort == sort) return info.Order;
  }
  return 0;
}

// An empty category selects the whole table. The result is a copy, so the caller may keep or
// change it without touching the cached rows.
std::vector<CollectionManager::CategorySortInfo> CollectionManager::GetAllSortByCategory(const std::string& category) {
  EnsureSortTable();
  if (category.empty()) return _sortList;
  std::vector<CategorySortInfo> out;
  for (const CategorySortInfo& info : _sortList) {
    if (info.Category == category) out.push_back(info);
  }
  return out;
}

std::vector<std::string> CollectionManager::GetAllSortTitleByCategory(const std::string& category) {
  std::vector<std::string> titles;
  for (const CategorySortInfo& info : GetAllSortByCategory(category)) titles.push_back(info.Sort_Title);
  return titles;
}

void CollectionManager::EnsureStatCache() {
  // An empty map counts as not loaded: after Clear the next call reads the rows again, and values
  // from earlier replies are gone.
  if (!_statInfoDic.empty()) return;
  for (const auto& row : GameCollectionFilterStatData::FindAll()) {
    if (!row) continue;
    StatInfo info;
    info.Order = row->order;
    info.StatStr = row->stat.str();
    info.StatKey = row->stat_key;
    info.MaxStatvalue = row->max_stat;
    if (const GameStateViewData::Ptr view = GameStateViewData::Find(row->stat_key)) {
      info.SetFormat(StringsFace::Text(view->stateNumString.str()));
      info.NameStringKey = view->stateNameString.str();
    }
    _statInfoDic[row->category.str()].push_back(std::move(info));
  }
  for (auto& [category, list] : _statInfoDic) {
    std::stable_sort(list.begin(), list.end(), [](const StatInfo& a, const StatInfo& b) { return a.Order < b.Order; });
  }
}

// The pointer leads into the cache, so callers see later replies through it, but it must not be
// kept past Clear. Null means the category has no stat rows.
const std::vector<CollectionManager::StatInfo>* CollectionManager::GetStatList(const std::string& category) {
  EnsureStatCache();
  const auto it = _statInfoDic.find(category);
  return it == _statInfoDic.end() ? nullptr : &it->second;
}

void CollectionManager::UpdateStats(const std::string& category,
                                    const google::protobuf::RepeatedPtrField<KVNF::TextItem>& stats) {
  EnsureStatCache();
  // An empty list zeroes the stats of every category, not just the one named, so a caller without
  // stat data must not pass its empty list on. ApplyRegist checks for this before calling.
  if (stats.empty()) {
    for (auto& [name, list] : _statInfoDic) {
      for (StatInfo& info : list) info.StatValue = 0.0;
    }
    return;
  }
  const auto it = _statInfoDic.find(category);
  if (it == _statInfoDic.end()) return;
  // The reply is taken as the category's full state: lines it does not name drop to 0. With atk at
  // 7.5 and def at 4, a reply naming atk alone leaves def at 0.
  for (StatInfo& info : it->second) {
    const bool named = std::any_of(stats.begin(), stats.end(),
                                   [&](const KVNF::TextItem& item) { return item.string_id() == info.StatKey; });
    if (!named) info.StatValue = 0.0;
  }
  for (const KVNF::TextItem& item : stats) {
    for (StatInfo& info : it->second) {
      if (info.StatKey != item.string_id()) continue;
      info.StatValue = item.fvalue();
      break;
    }
  }
}

// ---- the model ----

const CollectionManager::CollectionList* CollectionManager::GetCollectionList(const std::string& sort) const {
  // Null means that no reply has created the sort, while an empty list means it is held with
  // nothing in it. ApplyFavorite adds to the second but not to the first.
  const auto it = _collectionInfoDic.find(sort);
  return it == _collectionInfoDic.end() ? nullptr : &it->second;
}

CollectionManager::CollectionPtr CollectionManager::GetCollectionInfo(const std::string& sort,
                                                                      std::int32_t key) const {
  const CollectionList* list = GetCollectionList(sort);
  if (!list) return nullptr;
  for (const CollectionPtr& info : *list) {
    if (info->Key == key) return info;
  }
  return nullptr;
}

const CollectionManager::StatProgress& CollectionManager::GetSortProgress(const std::string& sort) {
  // Indexing creates a zero entry for an unknown sort, so there is a reference to return; this is
  // why the method is not const.
  return _sortStatProgressDic[sort];
}

// ---- requests ----

void CollectionManager::SendCollectionCategoryInfo(ListCallback callback) {
  Init();
  StartBusy();
  CollectionListResCallback.Wait(std::move(callback));
  callbackSince_ = MirelClock::RealtimeSinceStartup();
  KVNF::cs_clt_list_req req;
  req.set_use_new_clt(true);
  req.set_include_notice(1);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void CollectionManager::SendCollectionList(const std::string& sort, int startIndex) {
  Init();
  StartBusy();
  const CollectionList* held = GetCollectionList(sort);
  // Asking for the entries right after the held ones, or for a sort not held, needs full data;
  // another start refreshes the registration state. With 1 held, start 1 asks for the next full
  // page and start 0 for the state only. An empty held list at start 0 gets full data, as 0 equals
  // its size.
  const bool registOnly = held && startIndex != static_cast<int>(held->size());
  _cs_clt_list_req.Clear();
  _cs_clt_list_req.set_sort(sort);
  _cs_clt_list_req.set_use_new_clt(true);
  _cs_clt_list_req.set_include_notice(1);
  _cs_clt_list_req.set_include_stat(1);
  _cs_clt_list_req.set_start_idx(startIndex);
  _cs_clt_list_req.set_context(startIndex > 0 ? 1 : 0);
  _cs_clt_list_req.set_info_type(registOnly ? 1 : 0);
  MirelNetwork::Send(AGENTTYPE::FIELD, _cs_clt_list_req);
}

void CollectionManager::SendCollectionActionRegistItem(std::int32_t collectionKey, std::int32_t order,
                                                       std::int32_t invenType, std::int64_t itemId) {
  Init();
  StartBusy();
  _cs_clt_action_req.Clear();
  _cs_clt_action_req.set_use_new_clt(true);
  _cs_clt_action_req.set_action(kActionRegist);
  _cs_clt_action_req.set_clt_key(collectionKey);
  _cs_clt_action_req.set_order(order);
  _cs_clt_action_req.set_inven_type(invenType);
  _cs_clt_action_req.set_item_id(itemId);
  MirelNetwork::Send(AGENTTYPE::FIELD, _cs_clt_action_req);
}

// The request carries no wanted state, just the collection; the reply's favorite() tells
// ApplyFavorite whether it is now marked or not.
void CollectionManager::SendCollectionActionFavorite(std::int32_t collectionKey) {
  Init();
  StartBusy();
  _cs_clt_action_req.Clear();
  _cs_clt_action_req.set_use_new_clt(true);
  _cs_clt_action_req.set_action(kActionFavorite);
  _cs_clt_action_req.set_clt_key(collectionKey);
  _cs_clt_action_req.set_inven_type(0);
  _cs_clt_action_req.set_item_id(0);
  _cs_clt_action_req.set_order(0);
  MirelNetwork::Send(AGENTTYPE::FIELD, _cs_clt_action_req);
}

void CollectionManager::SendUIInteractionPushFromCollection(int eventType) {
  KVNF::cs_ui_interaction_push push;
  push.set_ui_tagid("collection");
  push.set_event_type(eventType);
  push.set_context(0);
  MirelNetworkFieldServer::SendUIInteractionPush(push);
}

// ---- the list reply ----

void CollectionManager::On_sc_clt_list_res(AGENTTYPE, std::int64_t, const KVNF::sc_clt_list_res& msg) {
  UIThrobber::StopIndicator();
  _totalStatProgress = {msg.total_progress(), msg.total_progress_max()};
  _sortStatProgressDic[msg.sort()] = {msg.sort_progress(), msg.sort_progress_max()};
  MergeCategoryProgress(msg);
  if (msg.include_stat() == 1) UpdateStats(msg.category(), msg.stat());
  if (msg.include_notice() == 1) {
    if (MirelNoticeManager* notices = MirelNoticeManager::getDefault()) notices->SetMultiNoticeCollection(&msg.notices());
  }
  if (msg.info_type() == 1) {
    MergeRegist(msg.sort(), msg.reg_list());
  } else if (msg.info_type() == 0) {
    MergeFull(msg.sort(), msg.list(), msg.context() > 0);
  }
  // More pages follow, so listeners and the overview callback wait for the last one, whose message
  // they get. The progress and stats of this page are already merged. The request reads the held
  // size, so it has to come after the merge above.
  if (msg.next_idx() > 0) {
    SendCollectionList(msg.sort(), msg.next_idx());
    return;
  }
  EventCollectionListRes.Invoke(msg);
  RunOverviewCallback(msg);
}

void CollectionManager::RunOverviewCallback(const KVNF::sc_clt_list_res& msg) {
  // Taking empties the slot before the age is checked, so an expired callback is dropped for good.
  // An age of exactly 30 seconds still passes, 31 does not.
  ListCallback callback = CollectionListResCallback.Take();
  if (!callback) return;
  // A callback whose reply was lost must not take some later reply for it.
  if (MirelClock::RealtimeSinceStartup() - callbackSince_ > kOverviewExpireSeconds) return;
  callback(msg);
}

void CollectionManager::MergeCategoryProgress(const KVNF::sc_clt_list_res& msg) {
  for (const KVNF::Clt_Progress& progress : msg.category_progress()) {
    auto it = std::find_if(_categoryProgressList.begin(), _categoryProgressList.end(),
                           [&](const CategoryProgressInfo& info) { return info.Category == progress.category(); });
    if (it == _categoryProgressList.end()) {
      _categoryProgressList.push_back({progress.category(), progress.current(), progress.max()});
      continue;
    }
    it->Current = progress.current();
    it->Max = progress.max();
  }
}

void CollectionManager::MergeFull(const std::string& sort,
                                  const google::protobuf::RepeatedPtrField<KVNF::Clt_ListUnit>& units,
                                  bool continuation) {
  CollectionList& list = _collectionInfoDic[sort];
  // A page without units empties the sort, even on a continuation. The entry itself stays, so the
  // sort counts as held and empty.
  if (units.empty()) {
    list.clear();
    return;
  }
  // A first page removes held collections it does not name. A continuation page must not, or it
  // would drop those from earlier pages. Walking backwards keeps the lower indexes valid after an
  // erase: with 11 and 12 held and only 12 named, index 1 stays and index 0 goes.
  if (!continuation) {
    for (std::size_t i = list.size(); i-- > 0;) {
      const bool kept = std::any_of(units.begin(), units.end(),
                                    [&](const KVNF::Clt_ListUnit& unit) { return unit.clt_key() == list[i]->Key; });
      if (!kept) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  const float now = MirelClock::RealtimeSinceStartup();
  for (const KVNF::Clt_ListUnit& unit : units) {
    // A held collection is updated in the same object, so screens that share it see the new
    // values; a new object is made just for an unknown key.
    CollectionPtr info = GetCollectionInfo(sort, unit.clt_key());
    if (!info) {
      info = std::make_shared<CollectionInfo>();
      list.push_back(info);
      info->Key = unit.clt_key();
      info->Sort = sort;
      info->SortOrder = GetSortOrder(sort);
      info->Order = unit.clt_key();
    }
    info->Key = unit.clt_key();
    info->Order = unit.clt_order();
    info->RemainTime = unit.remained_sec();
    // RemainTime is what was left at this moment, so the two have to be written together.
    info->TimeStamp = now;
    info->IsFavorite = unit.favorite() > 0;
    info->IsComplete = unit.complete() > 0;
    info->RegistOrderList.clear();
    // A unit without places has its registered orders cleared above but keeps the items and
    // servants held before.
    if (unit.items().empty()) continue;
    info->SummonInfos.clear();
    std::vector<KVNFCopyClass::InvenItem> items;
    for (const KVNF::Clt_ListUnitItem& place : unit.items()) {
      if (place.is_regist() > 0) info->AddRegistOrder(place.order());
      if (place.has_item()) items.push_back(CopyOf(place.item()));
      if (place.summon_actorkey() > 0) {
        info->SummonInfos.push_back({place.summon_actorkey(), place.summon_rank(), place.summon_lv()});
      }
    }
    if (!items.empty()) info->InvenItems = std::move(items);
  }
  SortList(sort);
}

void CollectionManager::MergeRegist(const std::string& sort,
                                    const google::protobuf::RepeatedPtrField<KVNF::Clt_RegistOrder>& entries) {
  // Creates the entry if there is none, so the sort counts as held after this reply even when no
  // entry matched.
  _collectionInfoDic[sort];
  const float now = MirelClock::RealtimeSinceStartup();
  for (const KVNF::Clt_RegistOrder& entry : entries) {
    const CollectionPtr info = GetCollectionInfo(sort, entry.clt_key());
    if (!info) continue;
    info->RemainTime = entry.remained_sec();
    info->TimeStamp = now;
    info->IsFavorite = entry.favorite() > 0;
    info->IsComplete = entry.complete() > 0;
    // Places are added to those already known; unlike MergeFull, this merge does not clear the
    // list first.
    for (std::int32_t order : entry.reg_order()) info->AddRegistOrder(order);
  }
  SortList(sort);
}

void CollectionManager::SortList(const std::string& sort) {
  const auto found = _collectionInfoDic.find(sort);
  if (found == _collectionInfoDic.end()) return;
  CollectionList* list = &found->second;
  // This may build the set as a side effect, but a set already held is used as it is. A caller
  // that changed what fits must call SetRegistCollectionList first. Null, for an empty list, makes
  // nothing registerable.
  const std::vector<std::int32_t>* regist = GetRegistCollectionList(sort, GetCategoryKey(sort));
  const auto registerable = [regist](const CollectionInfo& c) {
    return regist && std::find(regist->begin(), regist->end(), c.Key) != regist->end();
  };
  // With 5 complete and 11 and 12 open, of which an owned item fits 12, the result is 12, 11, 5.
  // Past the first test both sides are equally complete, so the second looks at one of them. Full
  // ties keep their place.
  std::stable_sort(list->begin(), list->end(), [&](const CollectionPtr& px, const CollectionPtr& py) {
    const CollectionInfo& x = *px;
    const CollectionInfo& y = *py;
    if (x.IsComplete != y.IsComplete) return !x.IsComplete;
    if (!x.IsComplete) {
      const bool rx = registerable(x), ry = registerable(y);
      if (rx != ry) return rx;
    }
    if (x.SortOrder != y.SortOrder) return x.SortOrder < y.SortOrder;
    return x.Order < y.Order;
  });
}

// ---- the action reply ----

void CollectionManager::On_sc_clt_action_res(AGENTTYPE, std::int64_t, const KVNF::sc_clt_action_res& msg) {
  UIThrobber::StopIndicator();
  // A failed action changes no state and raises no event, so listeners may take a message as
  // success.
  if (msg.result() != 0) return;
  const std::string favorites = std::string(SORT_FAVORITES) + "_" + msg.category();
  if (msg.action() == kActionFavorite) ApplyFavorite(msg, favorites);
  if (msg.action() == kActionRegist) ApplyRegist(msg, favorites);
  EventCollectionActionRes.Invoke(msg);
}

void CollectionManager::ApplyFavorite(const KVNF::sc_clt_action_res& msg, const std::string& favorites) {
  const CollectionPtr source = GetCollectionInfo(msg.sort(), msg.clt_key());
  if (source) source->IsFavorite = msg.favorite() > 0;
  const auto held = _collectionInfoDic.find(favorites);
  // If the favourites were not fetched yet, no list is started here. A list with just this
  // collection would count as held, and SendCollectionList from 0 would then ask for the
  // registration state instead of the whole list.
  if (held != _collectionInfoDic.end()) {
    CollectionList* list = &held->second;
    if (source && msg.favorite() > 0) {
      if (!GetCollectionInfo(favorites, msg.clt_key())) {
        // The favourites hold a copy of their own, which keeps the source's Sort and SortOrder, so
        // later changes have to be applied to both objects, as ApplyRegist does.
        auto copy = std::make_shared<CollectionInfo>();
        copy->Copy(*source);
        list->push_back(std::move(copy));
      }
      // The set comes before the sorting, since SortList would otherwise rank the new entry by the
      // set from before it was added.
      SetRegistCollectionList(favorites, GetCategoryKey(msg.sort()));
      SortList(favorites);
    } else {
      list->erase(std::remove_if(list->begin(), list->end(),
                                 [&](const CollectionPtr& c) { return c->Key == msg.clt_key(); }),
                  list->end());
    }
  }
  HudFace::Get().OpenTopMessageByKey(msg.favorite() < 1 ? "sysmsg_favorites_cancel" : "sysmsg_favorites_register");
}

void CollectionManager::ApplyRegist(const KVNF::sc_clt_action_res& msg, const std::string& favorites) {
  const auto apply = [&](const CollectionPtr& info) {
    if (!info) return;
    info->AddRegistOrder(msg.order());
    info->IsComplete = msg.complete() > 0;
  };
  if (GetCollectionList(msg.sort())) {
    apply(GetCollectionInfo(msg.sort(), msg.clt_key()));
    // A new registration or completion can change what still fits, so the set is rebuilt; complete
    // collections are left out of it.
    SetRegistCollectionList(msg.sort(), GetCategoryKey(msg.sort()));
  }
  if (GetCollectionList(favorites)) {
    apply(GetCollectionInfo(favorites, msg.clt_key()));
    SetRegistCollectionList(favorites, GetCategoryKey(msg.sort()));
  }
  if (msg.complete() != 1) return;
  if (!msg.stat().empty()) UpdateStats(msg.category(), msg.stat());
  _totalStatProgress = {msg.total_progress(), msg.total_progress_max()};
  _sortStatProgressDic[msg.sort()] = {msg.sort_progress(), msg.sort_progress_max()};
}

// ---- the registerable sets ----

const std::vector<std::int32_t>* CollectionManager::GetRegistCollectionList(const std::string& sort,
                                                                           std::int32_t categoryKey) {
  const CollectionList* list = GetCollectionList(sort);
  if (!list || list->empty()) return nullptr;
  // An empty set also counts as built, so a sort that nothing fits does not cause a new search on
  // the next call.
  if (_registCollectionDic.find(sort) == _registCollectionDic.end()) SetRegistCollectionList(sort, categoryKey);
  const auto it = _registCollectionDic.find(sort);
  return it == _registCollectionDic.end() ? nullptr : &it->second;
}

void CollectionManager::SetRegistCollectionList(const std::string& sort, std::int32_t categoryKey) {
  const CollectionList* list = GetCollectionList(sort);
  if (!list || list->empty()) return;
  std::vector<std::int32_t>& set = _registCollectionDic[sort];
  set.clear();
  const auto add = [&set](std::int32_t key) {
    // Several owned items can fit one collection, so its key is added once.
    if (std::find(set.begin(), set.end(), key) == set.end()) set.push_back(key);
  };
  if (categoryKey == CollectionSlotRule::kServantCategoryKey) {
    for (const ServantsFace::OwnedServant& servant : ServantsFace::Get().OwnedServants()) {
      for (const CollectionPtr& c : *list) {
        if (!c->IsComplete && c->CompareRegistServant(servant)) add(c->Key);
      }
    }
    return;
  }
  const bool checkEquipped = !CollectionSlotRule::WaivesEquippedTest(sort);
  for (std::int32_t type : CollectionSlotRule::GetInventoryTypes(sort)) {
    for (const KVNFCopyClass::InvenItem& item : CollectionSlotRule::OwnedItems(type)) {
      for (const CollectionPtr& c : *list) {
        if (!c->IsComplete && c->CompareRegistItem(item, checkEquipped)) add(c->Key);
      }
    }
  }
}

void CollectionManager::AddRegistCollectionItem(const std::string& sort, std::int32_t key) {
  const auto it = _registCollectionDic.find(sort);
  // A set that was not built is left that way: an entry made here with one key would pass for the
  // full set, and GetRegistCollectionList would not build it.
  if (it == _registCollectionDic.end()) return;
  if (std::find(it->second.begin(), it->second.end(), key) == it->second.end()) it->second.push_back(key);
}

void CollectionManager::RemoveRegistCollectionItem(const std::string& sort, std::int32_t key) {
  const auto it = _registCollectionDic.find(sort);
  if (it == _registCollectionDic.end()) return;
  it->second.erase(std::remove(it->second.begin(), it->second.end(), key), it->second.end());
}

// Reports from the set as it stands and does not build one, so it is false until a list was sorted
// or the set asked for.
bool CollectionManager::GetRegistCollectionNoticeState(const std::string& sort) const {
  const auto it = _registCollectionDic.find(sort);
  return it != _registCollectionDic.end() && !it->second.empty();
}

// ---- life cycle ----

void CollectionManager::Clear() {
  // Listeners are dropped too and must be added again. The rows in _sortList stay, and
  // EnsureSortTable refills the key map from them. Pointers from GetCollectionList, GetStatList
  // and GetRegistCollectionList end here, while a shared collection lives on with its holder.
  _collectionInfoDic.clear();
  _categoryProgressList.clear();
  _statInfoDic.clear();
  _totalStatProgress = {};
  _sortStatProgressDic.clear();
  _registCollectionDic.clear();
  EventCollectionListRes.Clear();
  EventCollectionActionRes.Clear();
  _categoryKeyDic.clear();
}
