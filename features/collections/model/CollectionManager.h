#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "features/collections/model/CollectionInfo.h"
#include "features/collections/model/CollectionStatInfo.h"
#include "net/connector/records/collection_list.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/ReplySlot.h"
#include "net/session/SessionManager.h"

// The client's model of the collections and their requests. Collections
// come in categories (such as the servants' "sm"), each with several sorts
// (the window's tabs); a sort whose name holds "favorites" lists the
// collections the player marked. The manager keeps, per sort, the
// collections as the field server last described them (ordered: incomplete
// before complete, then those into which something owned could be
// registered now, then by sort order and order), the progress per category,
// per sort and in all, the stat lines per category, and per sort the set of
// collections something owned fits (CollectionSlotRule). It asks for a
// sort's list (following the pages the server announces) and for the
// category overview, registers an item or servant and toggles a favourite,
// merges the replies and raises EventCollectionListRes after a complete
// list and EventCollectionActionRes after a successful action. The reply
// handlers register with Init and leave with Shutdown; Clear runs when the
// play scene ends. Main thread only.
class CollectionManager : public SessionManager<CollectionManager> {
 public:
  using StatInfo = CollectionStatInfo;
  struct StatProgress {
    std::int32_t Progress = 0;
    std::int32_t MaxProgress = 0;
  };
  struct CategoryProgressInfo {
    std::string Category;
    std::int32_t Current = 0;
    std::int32_t Max = 0;
  };
  struct CategorySortInfo {
    std::int32_t CategoryKey = 0;
    std::string Category;
    std::string Sort;
    std::string Sort_Title;
    std::int32_t Order = 0;
  };
  using ListCallback = std::function<void(const KVNF::sc_clt_list_res&)>;
  // A sort's collections. They are shared: a screen that holds one keeps a
  // live object while replies reorder, page or trim the list.
  using CollectionPtr = std::shared_ptr<CollectionInfo>;
  using CollectionList = std::vector<CollectionPtr>;

  static constexpr const char* SORT_FAVORITES = "favorites";
  static constexpr int kActionRegist = 1;
  static constexpr int kActionFavorite = 2;
  // A waiting overview callback older than this is dropped, as the busy
  // indicator has long stopped waiting for its reply.
  static constexpr float kOverviewExpireSeconds = 30.0f;

  CollectionManager();
  ~CollectionManager() override;

  static const MirelNetworkMethodTable<CollectionManager>& NetworkMethods();

  // ---- the model ----
  const CollectionList* GetCollectionList(const std::string& sort) const;
  CollectionPtr GetCollectionInfo(const std::string& sort, std::int32_t key) const;
  const std::vector<CategoryProgressInfo>& GetCategoryProgressList() const { return _categoryProgressList; }
  const std::vector<StatInfo>* GetStatList(const std::string& category);
  const StatProgress& GetTotalProgress() const { return _totalStatProgress; }
  const StatProgress& GetSortProgress(const std::string& sort);
  std::vector<CategorySortInfo> GetAllSortByCategory(const std::string& category);
  std::vector<std::string> GetAllSortTitleByCategory(const std::string& category);
  std::int32_t GetCategoryKey(const std::string& sort);
  std::int32_t GetSortOrder(const std::string& sort);

  // ---- requests ----
  void SendCollectionCategoryInfo(ListCallback callback);
  void SendCollectionList(const std::string& sort, int startIndex);
  void SendCollectionActionRegistItem(std::int32_t collectionKey, std::int32_t order, std::int32_t invenType,
                                      std::int64_t itemId);
  void SendCollectionActionFavorite(std::int32_t collectionKey);
  static void SendUIInteractionPushFromCollection(int eventType);

  // ---- the registerable sets ----
  void ClearRegistCollectionList() { _registCollectionDic.clear(); }
  const std::vector<std::int32_t>* GetRegistCollectionList(const std::string& sort, std::int32_t categoryKey);
  void SetRegistCollectionList(const std::string& sort, std::int32_t categoryKey);
  void AddRegistCollectionItem(const std::string& sort, std::int32_t key);
  void RemoveRegistCollectionItem(const std::string& sort, std::int32_t key);
  bool GetRegistCollectionNoticeState(const std::string& sort) const;

  // ---- events ----
  engine::Event<const KVNF::sc_clt_list_res&> EventCollectionListRes;
  engine::Event<const KVNF::sc_clt_action_res&> EventCollectionActionRes;

  void Clear();

  void On_sc_clt_list_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_clt_list_res& msg);
  void On_sc_clt_action_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_clt_action_res& msg);

 private:
  void EnsureSortTable();
  void EnsureStatCache();
  void UpdateStats(const std::string& category, const google::protobuf::RepeatedPtrField<KVNF::TextItem>& stats);
  void MergeCategoryProgress(const KVNF::sc_clt_list_res& msg);
  void MergeFull(const std::string& sort, const google::protobuf::RepeatedPtrField<KVNF::Clt_ListUnit>& units,
                 bool continuation);
  void MergeRegist(const std::string& sort,
                   const google::protobuf::RepeatedPtrField<KVNF::Clt_RegistOrder>& entries);
  void SortList(const std::string& sort);
  void ApplyFavorite(const KVNF::sc_clt_action_res& msg, const std::string& favorites);
  void ApplyRegist(const KVNF::sc_clt_action_res& msg, const std::string& favorites);
  void RunOverviewCallback(const KVNF::sc_clt_list_res& msg);

  std::vector<CategoryProgressInfo> _categoryProgressList;
  std::map<std::string, CollectionList> _collectionInfoDic;
  std::map<std::string, std::vector<StatInfo>> _statInfoDic;
  StatProgress _totalStatProgress;
  std::map<std::string, StatProgress> _sortStatProgressDic;
  std::map<std::string, std::vector<std::int32_t>> _registCollectionDic;
  KVNF::cs_clt_list_req _cs_clt_list_req;
  KVNF::cs_clt_action_req _cs_clt_action_req;
  std::vector<CategorySortInfo> _sortList;
  bool sortListBuilt_ = false;
  std::map<std::string, std::int32_t> _categoryKeyDic;
  ReplySlot<const KVNF::sc_clt_list_res&> CollectionListResCallback;
  float callbackSince_ = 0.0f;
};
