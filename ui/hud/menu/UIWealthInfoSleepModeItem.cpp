/*
 * Adds a gain label to the resource item, showing the current amount minus the amount held when
 * the item was given its key. The start value is kept until Clear.
 */
#include "ui/hud/menu/UIWealthInfoSleepModeItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "services/ItemsFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"

namespace UI::HUD::WealthInfo {

UIWealthInfoSleepModeItem* UIWealthInfoSleepModeItem::Build(engine::Transform* parent, bool active) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIWealthInfoSleepModeItem", {260, 40});
  root->SetActive(false);
  auto* item = root->AddComponent<UIWealthInfoSleepModeItem>();
  AddParts(*item, root->transform());
  item->_earnText = UiParts::Label(root->transform(), "Earn", {100, 36});
  root->SetActive(active);
  return item;
}

void UIWealthInfoSleepModeItem::SetData(int itemKey) {
  // Taken before the base call, which already runs OnChangeItemCount: with the start still at -1,
  // an amount of 1000 would show as (+1001).
  if (_startingMoney < 0) _startingMoney = ItemsFace::Get().GetHaveInvenItemTotalCount(itemKey);
  UIWealthInfoItem::SetData(itemKey);
}

void UIWealthInfoSleepModeItem::OnChangeItemCount(std::int64_t count) {
  UIWealthInfoItem::OnChangeItemCount(count);
  if (engine::Text* earn = _earnText.Get()) earn->SetText(CompositeFormat::Format("(+{0:N0})", {count - _startingMoney}));
}

void UIWealthInfoSleepModeItem::Clear() {
  UIWealthInfoItem::Clear();
  _startingMoney = -1;
}

void UIWealthInfoSleepModeItem::OnEnable() { UIWealthInfoItem::OnEnable(); }

// Every new showing of the sleep screen counts its gains from zero.
void UIWealthInfoSleepModeItem::OnDisable() {
  UIWealthInfoItem::OnDisable();
  // Also resets the key to 0, so enabling the item again adds no listener until SetData runs.
  Clear();
}

}  // namespace UI::HUD::WealthInfo
