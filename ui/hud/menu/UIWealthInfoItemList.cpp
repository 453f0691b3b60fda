/*
 * Shows one pooled item per key and takes them back on the next rebuild. Init has to run first,
 * since Rebuild without a pool only clears.
 */
#include "ui/hud/menu/UIWealthInfoItemList.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "ui/hud/menu/UIWealthInfoItem.h"

namespace UI::HUD::WealthInfo {

void UIWealthInfoItemList::Init(UIWealthInfoItem* itemTemplate, Factory factory) {
  if (_pool) return;
  if (itemTemplate) itemTemplate->sceneObject()->SetActive(false);
  _pool = std::make_unique<MirelObjectPool<engine::Ref<UIWealthInfoItem>>>(
      kPoolBatch, [factory = std::move(factory)] { return engine::Ref<UIWealthInfoItem>(factory()); });
  if (itemTemplate) _pool->push(itemTemplate);
}

void UIWealthInfoItemList::ClearAll() {
  for (engine::Ref<UIWealthInfoItem>& ref : _shown) {
    UIWealthInfoItem* item = ref.Get();
    // A destroyed item is dropped and does not go back to the pool.
    if (!item) continue;
    item->Clear();
    item->sceneObject()->SetActive(false);
    if (_pool) _pool->push(ref);
  }
  _shown.clear();
}

void UIWealthInfoItemList::Rebuild(engine::Transform* itemRoot, const std::vector<int>& itemKeys) {
  ClearAll();
  if (!_pool) return;
  for (int key : itemKeys) {
    UIWealthInfoItem* item = _pool->pop().Get();
    if (!item) continue;
    item->transform()->SetParent(itemRoot, false);
    // Pooled items can come out in another order than they were last shown in, so each is moved to
    // the end to match the keys.
    item->transform()->SetAsLastSibling();
    item->SetData(key);
    item->sceneObject()->SetActive(true);
    _shown.emplace_back(item);
  }
}

}  // namespace UI::HUD::WealthInfo
