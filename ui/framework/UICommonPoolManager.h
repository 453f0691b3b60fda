#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "util/MirelObjectPool.h"

// Keeps clones of one item that already sits in a screen (a list row, a
// reward slot) and tracks the clones in use, so that a screen can return all
// of them at once. The first Pop hands out the template item itself; the
// clones follow, placed beside it. A clone is made by the screen's clone
// function (the engine cannot copy an arbitrary object tree by itself).
// An item is never kept twice in the pool. Main thread only.
template <class T>
class UICommonPoolManager {
 public:
  enum class Sibling { None = 0, First = 1, Last = 2 };
  // Makes a fresh copy of the item under the given parent.
  using CloneFn = std::function<T*(engine::Transform* parent)>;

  UICommonPoolManager(T* item, int count, CloneFn clone) : _item(item), _clone(std::move(clone)), _count(count) {
    pool = std::make_unique<MirelObjectPool<engine::Ref<T>>>(count, [this] { return MakeClone(); });
    if (T* template_item = _item.Get()) {
      template_item->sceneObject()->SetActive(false);
      pool->push(engine::Ref<T>(template_item));
      _pooled.push_back(template_item->GetInstanceID());
    }
  }
  UICommonPoolManager(const UICommonPoolManager&) = delete;
  UICommonPoolManager& operator=(const UICommonPoolManager&) = delete;

  // None when no copy can be made.
  T* Pop(Sibling sibling) {
    T* item = nullptr;
    // Stale entries (destroyed items, failed copies) are skipped; a pool
    // whose copies keep failing gives up after one refill.
    for (int tries = 0; !item && tries <= pool->Count() + 1; ++tries) {
      // Without a batch size an empty pool has nothing to make.
      if (pool->Count() == 0 && _count <= 0) break;
      engine::Ref<T> ref = pool->pop();
      item = ref.Get();
      if (item) std::erase(_pooled, item->GetInstanceID());
    }
    if (!item) return nullptr;
    item->sceneObject()->SetActive(true);
    activatedList.emplace_back(item);
    if (sibling == Sibling::Last) item->transform()->SetAsLastSibling();
    if (sibling == Sibling::First) item->transform()->SetAsFirstSibling();
    return item;
  }

  void Push(T* item) {
    if (!item) return;
    auto it = std::find_if(activatedList.begin(), activatedList.end(),
                           [&](const engine::Ref<T>& r) { return r.Get() == item; });
    if (it != activatedList.end()) activatedList.erase(it);
    Keep(item);
  }

  void ClearActivatedList() {
    auto list = std::move(activatedList);
    activatedList.clear();
    for (auto& ref : list)
      if (T* item = ref.Get()) Keep(item);
  }

  std::vector<engine::Ref<T>>& GetActivatedList() { return activatedList; }
  int ActivatedCount() const { return static_cast<int>(activatedList.size()); }
  int PooledCount() const { return pool->Count(); }

 private:
  engine::Ref<T> MakeClone() {
    T* source = _item.Get();
    engine::Transform* parent = source ? source->transform()->parent() : nullptr;
    T* copy = _clone ? _clone(parent) : nullptr;
    if (!copy) {
      engine::Log::Warning("UICommonPoolManager", "the item could not be copied");
      return engine::Ref<T>();
    }
    if (copy->transform()->parent() != parent) copy->transform()->SetParent(parent, false);
    copy->sceneObject()->SetActive(false);
    _pooled.push_back(copy->GetInstanceID());
    return engine::Ref<T>(copy);
  }

  void Keep(T* item) {
    if (std::find(_pooled.begin(), _pooled.end(), item->GetInstanceID()) != _pooled.end()) return;
    item->sceneObject()->SetActive(false);
    _pooled.push_back(item->GetInstanceID());
    pool->push(engine::Ref<T>(item));
  }

  std::vector<engine::Ref<T>> activatedList;
  std::unique_ptr<MirelObjectPool<engine::Ref<T>>> pool;
  engine::Ref<T> _item;
  CloneFn _clone;
  int _count;
  // Instance ids of the items waiting in the pool.
  std::vector<int> _pooled;
};
