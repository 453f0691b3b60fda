#pragma once

#include <cstdint>
#include <memory>

#include "net/session/model/ItemDataRow.h"

// The item row lookup that the record helpers use (GameItemData.Find of the
// item tables). The item tables install their implementation at start-up;
// until then no key has a row, as the table answers for a missing key.
// Main thread only.
class ItemDataService {
 public:
  virtual ~ItemDataService() = default;
  // The row of the key; null when there is none.
  virtual std::shared_ptr<const ItemDataRow> Find(std::int32_t key) = 0;

  // The installed lookup; null restores "no rows". The caller keeps the
  // object alive while it is installed.
  static void Install(ItemDataService* service) { installed_ = service; }
  static std::shared_ptr<const ItemDataRow> FindRow(std::int32_t key) {
    return installed_ ? installed_->Find(key) : nullptr;
  }

 private:
  static inline ItemDataService* installed_ = nullptr;
};
