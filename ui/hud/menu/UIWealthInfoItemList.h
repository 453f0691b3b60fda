#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "util/MirelObjectPool.h"

namespace engine {
class Transform;
}

namespace UI::HUD::WealthInfo {

class UIWealthInfoItem;

// The pooled items of a resource list (the HUD bar and the sleep screen):
// the template item and copies made two at a time, the template handed
// out first; a rebuild gives every shown item back and shows one item per
// key, in order, under the item root.
class UIWealthInfoItemList {
 public:
  static constexpr int kPoolBatch = 2;
  using Factory = std::function<UIWealthInfoItem*()>;

  // Once: hides the template and makes the pool.
  void Init(UIWealthInfoItem* itemTemplate, Factory factory);
  bool IsInit() const { return _pool != nullptr; }
  void Rebuild(engine::Transform* itemRoot, const std::vector<int>& itemKeys);
  // Every shown item cleared, hidden and given back.
  void ClearAll();
  const std::vector<engine::Ref<UIWealthInfoItem>>& Shown() const { return _shown; }
  int IdleCount() const { return _pool ? _pool->Count() : 0; }

 private:
  std::unique_ptr<MirelObjectPool<engine::Ref<UIWealthInfoItem>>> _pool;
  std::vector<engine::Ref<UIWealthInfoItem>> _shown;
};

}  // namespace UI::HUD::WealthInfo
