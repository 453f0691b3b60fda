#pragma once

#include <cstdint>

// The owned-count lookup of the client item model (MirelItemQueryManager.
// GetHaveInvenItemTotalCount of the items subsystem): currencies from the
// player's common items, other items from the inventories, the depository
// included, read anew on every call. The item model installs its
// implementation; until then every count is 0. Main thread only.
class ItemCountService {
 public:
  virtual ~ItemCountService() = default;
  virtual std::int64_t GetHaveInvenItemTotalCount(std::int32_t key) = 0;

  // The caller keeps the object alive while it is installed; null uninstalls.
  static void Install(ItemCountService* service) { installed_ = service; }
  static std::int64_t TotalCount(std::int32_t key) {
    return installed_ ? installed_->GetHaveInvenItemTotalCount(key) : 0;
  }

 private:
  static inline ItemCountService* installed_ = nullptr;
};
