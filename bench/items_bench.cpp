// Items: an inventory of 2,000 records, each figure beside the same work on
// a plain std::vector of the same records:
//   BM_ItemsRelayStartList/Model: the relay start's character inventory list
//     applied by the item query manager (records copied into client records
//     that hold their row's values, the bag fill recomputed);
//   BM_ItemsRelayStartList/Vector: the list's records checked as the model
//     checks them (a record without an item, or with a negative id or
//     count, is refused), copied into a vector, each beside its item's row
//     looked up, and indexed by instance id (as the model finds its
//     records); the bag's used slots counted and each key's owned amount
//     kept, as the model keeps them for the rest of the client;
//   BM_ItemsPushedChange/...: one pushed change of one record's count,
//     applied to the held inventory (found by instance id);
//   BM_ItemsSortAll/...: the whole list ordered by item key, count and slot
//     (the model orders a new list of its records, the vector its records
//     themselves, put back in the list's order outside the timing).
// The records name 50 item rows of a small table.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/QuietLog.h"
#include "data/rows/GameItemData.h"
#include "engine/core/Log.h"
#include "features/items/model/MirelItemQueryManager.h"
#include "features/items/testing/ItemsTestFaces.h"
#include "net/session/testing/ItemRowTables.h"
#include "ui/widgets/testing/InvenItemRecords.h"

namespace {

using Define::Inventory::InvenType;
using Define::Inventory::ItemSubscribeType;

constexpr int kItems = 2000;
constexpr int kRows = 50;

std::string ItemRows() {
  std::string json = "[";
  for (int key = 1; key <= kRows; ++key) {
    if (key > 1) json += ",";
    json += R"({"Key": )" + std::to_string(key) + R"(, "sort": "armor", "itemtype": "body", "tier": )" +
            std::to_string(key % 5) + R"(, "equipItemSortType": 2, "equipItemType": 2})";
  }
  return json + "]";
}

// The character inventory's list: record i holds key i mod 50, a count and
// a slot that run against the id.
KVNF::InvenItemQueryResult BagList() {
  std::vector<KVNF::InvenItem> items;
  items.reserve(kItems);
  for (int i = 1; i <= kItems; ++i) {
    KVNF::InvenItem record = InvenItemRecords::Record(i, i % kRows + 1, (i * 7) % 99 + 1);
    record.set_slot(kItems - i);
    items.push_back(std::move(record));
  }
  return InvenItemRecords::List(static_cast<int>(InvenType::CharInven), static_cast<int>(ItemSubscribeType::Inventory),
                                std::move(items), kItems + 100);
}

// The faces the manager talks to, its rows and one list, for the run.
struct ItemsBed {
  static ItemsBed& Get() {
    static ItemsBed bed;
    return bed;
  }
  QuietLog quiet;  // while the rows' tables open
  ItemsTestFaces faces;
  ItemRowTables rows{ItemRows()};
  KVNF::InvenItemQueryResult list = BagList();

 private:
  ItemsBed() { engine::Log::SetLevel(engine::LogLevel::Off); }
};

KVNF::PCControlUpdateSubscribeItem CountChange(std::int64_t id, std::int64_t count) {
  KVNF::PCControlUpdateSubscribeItem push;
  push.set_inven_type(static_cast<int>(InvenType::CharInven));
  push.set_subscribe_id(static_cast<int>(ItemSubscribeType::Inventory));
  KVNF::InvenItem& changed = *push.add_update_items();
  changed = InvenItemRecords::Record(id, static_cast<std::int32_t>(id % kRows + 1), count);
  return push;
}

bool ByKeyCountSlot(const KVNF::InvenItem& a, const KVNF::InvenItem& b) {
  if (a.item().key() != b.item().key()) return a.item().key() < b.item().key();
  if (a.item().count() != b.item().count()) return a.item().count() < b.item().count();
  return a.slot() < b.slot();
}

void BM_ItemsRelayStartList_Model(benchmark::State& state) {
  ItemsBed& bed = ItemsBed::Get();
  MirelItemQueryManager manager;
  for (auto _ : state) {
    manager.Clear();
    manager.SetSubscribeData(bed.list, true);
    benchmark::DoNotOptimize(manager.UsedSlots());
  }
  if (manager.GetItemCopyList(InvenType::CharInven).size() != static_cast<std::size_t>(kItems))
    state.SkipWithError("the list did not land");
}
BENCHMARK(BM_ItemsRelayStartList_Model)->Name("BM_ItemsRelayStartList/Model")->Unit(benchmark::kMicrosecond);

// Not worn and no other actor's (MirelItemQuery::TakesSlot).
bool TakesSlot(const KVNF::InvenItem& r) {
  const bool equipped = (r.equipped() || r.equipped_count() > 0) && r.slot() < 1;
  return !equipped && r.owner_actorkey() == 0;
}

void BM_ItemsRelayStartList_Vector(benchmark::State& state) {
  ItemsBed& bed = ItemsBed::Get();
  std::vector<KVNF::InvenItem> held;
  std::vector<std::shared_ptr<const GameItemData>> rows;
  std::unordered_map<std::int64_t, std::size_t> byId;
  std::unordered_map<std::int32_t, std::int64_t> owned;
  int usedSlots = 0;
  for (auto _ : state) {
    held.clear();
    rows.clear();
    byId.clear();
    usedSlots = 0;
    for (const KVNF::InvenItem& record : bed.list.item()) {
      if (!record.has_item() || record.item().id() < 0 || record.item().count() < 0 || record.equipped_count() < 0)
        continue;
      byId.emplace(record.item().id(), held.size());
      held.push_back(record);
      rows.push_back(GameItemData::Find(record.item().key()));
      usedSlots += TakesSlot(record) ? 1 : 0;
      owned[record.item().key()] = record.item().count();
    }
    benchmark::DoNotOptimize(held.data());
    benchmark::DoNotOptimize(rows.data());
    benchmark::DoNotOptimize(usedSlots);
  }
  if (rows.size() != static_cast<std::size_t>(kItems) || !rows.front()) state.SkipWithError("a row was not found");
  MirelItemQueryManager manager;
  manager.SetSubscribeData(bed.list, true);
  if (manager.UsedSlots() != usedSlots) state.SkipWithError("the used slots differ from the model's");
}
BENCHMARK(BM_ItemsRelayStartList_Vector)->Name("BM_ItemsRelayStartList/Vector")->Unit(benchmark::kMicrosecond);

void BM_ItemsPushedChange_Model(benchmark::State& state) {
  ItemsBed& bed = ItemsBed::Get();
  MirelItemQueryManager manager;
  manager.SetSubscribeData(bed.list, true);
  const KVNF::PCControlUpdateSubscribeItem pushes[] = {CountChange(kItems / 2, 5), CountChange(kItems / 2, 6)};
  std::size_t n = 0;
  for (auto _ : state) manager.UpdateSubscribeData(pushes[n++ & 1], nullptr);
  if (manager.GetItem(InvenType::CharInven, kItems / 2) == nullptr) state.SkipWithError("the record went");
}
BENCHMARK(BM_ItemsPushedChange_Model)->Name("BM_ItemsPushedChange/Model")->Unit(benchmark::kMicrosecond);

void BM_ItemsPushedChange_Vector(benchmark::State& state) {
  ItemsBed& bed = ItemsBed::Get();
  std::vector<KVNF::InvenItem> held(bed.list.item().begin(), bed.list.item().end());
  const KVNF::PCControlUpdateSubscribeItem pushes[] = {CountChange(kItems / 2, 5), CountChange(kItems / 2, 6)};
  std::size_t n = 0;
  for (auto _ : state) {
    for (const KVNF::InvenItem& changed : pushes[n++ & 1].update_items()) {
      auto it = std::find_if(held.begin(), held.end(),
                             [&](const KVNF::InvenItem& r) { return r.item().id() == changed.item().id(); });
      if (it != held.end()) *it = changed;
    }
    benchmark::DoNotOptimize(held.data());
  }
}
BENCHMARK(BM_ItemsPushedChange_Vector)->Name("BM_ItemsPushedChange/Vector")->Unit(benchmark::kMicrosecond);

void BM_ItemsSortAll_Model(benchmark::State& state) {
  ItemsBed& bed = ItemsBed::Get();
  MirelItemQueryManager manager;
  manager.SetSubscribeData(bed.list, true);
  for (auto _ : state) {
    std::vector<MirelItemQueryManager::Item> list = manager.GetItemCopyList(InvenType::CharInven);
    std::sort(list.begin(), list.end(), [](const MirelItemQueryManager::Item& a, const MirelItemQueryManager::Item& b) {
      return ByKeyCountSlot(a->record(), b->record());
    });
    benchmark::DoNotOptimize(list.data());
  }
}
BENCHMARK(BM_ItemsSortAll_Model)->Name("BM_ItemsSortAll/Model")->Unit(benchmark::kMicrosecond);

void BM_ItemsSortAll_Vector(benchmark::State& state) {
  ItemsBed& bed = ItemsBed::Get();
  const std::vector<KVNF::InvenItem> held(bed.list.item().begin(), bed.list.item().end());
  std::vector<KVNF::InvenItem> list;
  for (auto _ : state) {
    state.PauseTiming();  // the records back in the list's order
    list = held;
    state.ResumeTiming();
    std::sort(list.begin(), list.end(), ByKeyCountSlot);
    benchmark::DoNotOptimize(list.data());
  }
}
BENCHMARK(BM_ItemsSortAll_Vector)->Name("BM_ItemsSortAll/Vector")->Unit(benchmark::kMicrosecond);

}  // namespace
