#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "data/rows/GameItemData.h"
#include "net/connector/records/shared_items.pb.h"

// The potions the player owns of one item key: one entry per instance, in
// the order they came. Main thread only.
class MirelSelectPotionData {
 public:
  struct Entry {
    int Key = 0;
    std::shared_ptr<const GameItemData> itemData;
    std::int64_t itemCount = 0;
    std::int64_t instanceId = 0;
  };

  void UpdateData(const KVNF::InvenItem& invenItem);
  bool RemoveData(std::int64_t id);
  bool IsContainID(std::int64_t id) const { return dicMirelItem.count(id) > 0; }
  std::int64_t GetItemTotalCount() const;
  // The first instance with a count above 0; -1 without one.
  std::int64_t GetItemFrontId() const;

  int itemKey = 0;
  std::shared_ptr<const GameItemData> itemData;
  const std::vector<Entry*>& Entries() const { return lstMirelItem; }

 private:
  std::map<std::int64_t, std::unique_ptr<Entry>> dicMirelItem;
  std::vector<Entry*> lstMirelItem;
};
