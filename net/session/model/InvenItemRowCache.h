#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/rows/GameItemData.h"

namespace KVNFCopyClass {

// What an inventory item shows of its item's static row, derived once per
// item key for a pass over many records (a full inventory list): records
// of the same key share one set of values. The static data and the text
// language do not change during a pass; a cache's rows live for one pass
// only (Clear ends it).
// Main thread only.
class InvenItemRowCache {
 public:
  struct Row {
    std::shared_ptr<const GameItemData> itemData;
    std::string sort;
    std::string itemType;
    std::int32_t tutoSort = 0;
    std::int32_t tier = 0;
    std::string name;
    std::string icon;
    std::string model_mon;
    std::int32_t requireLevel = 0;
    std::int32_t orderByType = 0;
  };

  // The values of a row (none: the values of no row).
  static std::shared_ptr<const Row> Derive(std::shared_ptr<const GameItemData> itemData);
  // The values of the key's row, derived the first time the key is asked.
  std::shared_ptr<const Row> Of(std::int32_t key);
  // Forgets every row (the end of a pass); the slots' memory stays for the
  // next pass.
  void Clear();

 private:
  struct Slot {
    std::int32_t key = 0;
    std::shared_ptr<const Row> row;  // none: the slot is free
  };

  // The slot of the key: its own, or the free one it would take.
  Slot& SlotOf(std::int32_t key);
  void Grow();

  // Open addressing over a power of two of slots, at most half of them
  // used: a pass asks for the same few keys thousands of times.
  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

}  // namespace KVNFCopyClass
