/*
 * Rebuilds the sleep screen's items each time the list is enabled and returns them when it is
 * disabled. The pool is made on the first OnEnable and kept for later ones.
 */
#include "ui/hud/menu/UIWealthInfoSleepMode.h"

#include "data/rows/GameUIResourceBarSleepModeData.h"
#include "engine/core/SceneObject.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/UIWealthInfoSleepModeItem.h"

namespace UI::HUD::WealthInfo {

UIWealthInfoSleepMode* UIWealthInfoSleepMode::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "WealthInfoSleepMode", {700, 60});
  root->SetActive(false);
  auto* list = root->AddComponent<UIWealthInfoSleepMode>();
  list->_itemRoot = UiParts::Rect(root->transform(), "ItemRoot", {700, 60});
  list->_itemTemplate = UIWealthInfoSleepModeItem::Build(root->transform(), true);
  // Activated only now, because OnEnable runs InitControl and needs _itemTemplate and _itemRoot to
  // be set.
  root->SetActive(true);
  return list;
}

void UIWealthInfoSleepMode::InitControl() {
  if (_items.IsInit()) return;
  engine::Ref<UIWealthInfoSleepMode> self(this);
  _items.Init(_itemTemplate.Get(), [self]() -> UIWealthInfoItem* {
    // If the list is gone the pool gets a null item, which Rebuild skips.
    return self ? UIWealthInfoSleepModeItem::Build(self->transform(), false) : nullptr;
  });
}

void UIWealthInfoSleepMode::OnEnable() {
  InitControl();
  std::vector<int> keys;
  for (const auto& row : GameUIResourceBarSleepModeData::GetCache())
    if (row) keys.push_back(row->resource_key);
  engine::SceneObject* itemRoot = _itemRoot.Get();
  _items.Rebuild(itemRoot ? itemRoot->transform() : transform(), keys);
}

void UIWealthInfoSleepMode::OnDisable() { _items.ClearAll(); }

}  // namespace UI::HUD::WealthInfo
