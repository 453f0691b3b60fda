#pragma once

#include <cstdint>
#include <memory>

#include "data/rows/RowCache.h"
#include "data/tables/SceneObjectFilterDataFields.h"

// The tabs of the private land's object lists: the table's tabs with an
// all-objects tab added before them and a bookmark tab after them, sorted by
// filter_no.
class SceneObjectFilterData : public SceneObjectFilterDataFields {
 public:
  using ConstPtr = std::shared_ptr<const SceneObjectFilterData>;
  using ConstList = RowCache<SceneObjectFilterData>::List;

  static constexpr const char* kFirstTabIcon = "qb_housing_2022_img_menu01";
  static constexpr const char* kBookmarkTabIcon = "qb_housing_2022_img_menu07";

  static RowCache<SceneObjectFilterData> _cacheData;
  // The key of the bookmark tab; -1 until the first preload, then kept.
  static std::int32_t _bookmarkKey;

  // The start-up preload: rebuilds the tab list.
  static void ReadAll();
  static void Clear() { _cacheData.Clear(); }
  static const ConstList& Data() { return _cacheData.Rows(); }
  // The tab at a position of the sorted list; null outside it.
  static ConstPtr GetByIndex(std::int32_t index);

  bool IsBookMark() const { return key == _bookmarkKey; }
};
