#include "actor/equipment/MirelEquipItem.h"

#include <mutex>
#include <vector>

#include "actor/equipment/EquipItemType.h"

namespace {

struct Pool {
  Pool() { free.reserve(MirelEquipItem::kPoolReserve); }
  std::mutex lock;
  std::vector<std::unique_ptr<MirelEquipItem>> free;
};

// Never destroyed, so that a set emptied while the program ends (a
// single instance's actor) still has a pool to give its entries to.
Pool& ThePool() {
  static Pool* pool = new Pool;
  return *pool;
}

}  // namespace

std::unique_ptr<MirelEquipItem> MirelEquipItem::Pop() {
  Pool& pool = ThePool();
  {
    std::lock_guard<std::mutex> guard(pool.lock);
    if (!pool.free.empty()) {
      std::unique_ptr<MirelEquipItem> item = std::move(pool.free.back());
      pool.free.pop_back();
      return item;
    }
  }
  return std::make_unique<MirelEquipItem>();
}

void MirelEquipItem::Push(std::unique_ptr<MirelEquipItem> item) {
  if (!item) return;
  item->Reset();
  Pool& pool = ThePool();
  std::lock_guard<std::mutex> guard(pool.lock);
  if (pool.free.size() < kPoolLimit) pool.free.push_back(std::move(item));
}

std::size_t MirelEquipItem::PoolCount() {
  Pool& pool = ThePool();
  std::lock_guard<std::mutex> guard(pool.lock);
  return pool.free.size();
}

void MirelEquipItem::Reset() {
  instanceId = 0;
  Key = -1;
  itemCount = 0;
  itemData.reset();
  itemType = EquipItemType::ITEM_TYPE_MAX;
  itemColor.Reset();
}
