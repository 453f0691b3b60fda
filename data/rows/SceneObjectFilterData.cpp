/*
 * Builds the cached tab list and answers position lookups on it. ReadAll fills the cache from the
 * store, puts one made-up tab at each end, notes the bookmark tab's key and sorts; GetByIndex then
 * reads the sorted list.
 */
#include "data/rows/SceneObjectFilterData.h"

#include <algorithm>

#include "data/store/GameDB.h"

RowCache<SceneObjectFilterData> SceneObjectFilterData::_cacheData;
std::int32_t SceneObjectFilterData::_bookmarkKey = -1;

namespace {

std::shared_ptr<SceneObjectFilterData> AddedTab(std::int32_t key, std::int32_t filterNo, const char* icon) {
  auto tab = std::make_shared<SceneObjectFilterData>();
  tab->key = key;
  tab->filter_no = filterNo;
  tab->slot_icon = icon;
  tab->itemtype = std::vector<NullableString>{};
  return tab;
}

}  // namespace

void SceneObjectFilterData::ReadAll() {
  _cacheData.Fill([](std::vector<std::shared_ptr<SceneObjectFilterData>>& rows) { GameDB::FindAll(rows); });
  auto& rows = _cacheData.MutableList();

  // 0 takes part in both bounds, so the added tabs sit around 0 and the table.
  std::int32_t minKey = 0;
  std::int32_t minNo = 0;
  for (const auto& row : rows) {
    minKey = std::min(minKey, row->key);
    minNo = std::min(minNo, row->filter_no);
  }
  // With keys and filter_no running 1 to 5, this tab gets key -1 and filter_no 1. It ties with the
  // table's first tab, so it leads only because it is inserted in front and the sort is stable.
  rows.insert(rows.begin(), AddedTab(minKey - 1, minNo + 1, kFirstTabIcon));

  std::int32_t maxKey = 0;
  std::int32_t maxNo = 0;
  for (const auto& row : rows) {
    maxKey = std::max(maxKey, row->key);
    maxNo = std::max(maxNo, row->filter_no);
  }
  rows.push_back(AddedTab(maxKey + 1, maxNo + 1, kBookmarkTabIcon));
  // For the same rows this is 6; IsBookMark compares a row's key with it.
  _bookmarkKey = maxKey + 1;

  std::stable_sort(rows.begin(), rows.end(),
                   [](const ConstPtr& a, const ConstPtr& b) { return a->filter_no < b->filter_no; });
}

SceneObjectFilterData::ConstPtr SceneObjectFilterData::GetByIndex(std::int32_t index) {
  const ConstList& rows = _cacheData.Rows();
  if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return nullptr;
  return rows[static_cast<std::size_t>(index)];
}
