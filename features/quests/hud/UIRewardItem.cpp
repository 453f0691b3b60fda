/*
 * Gives a scene object the icon and effect children of one reward, then fills them and switches
 * them on and off. Build makes a new cell for this and On reuses an existing object, but both go
 * through AddParts, so the two refs that the other methods read are set before the cell is handed
 * out. SetItem and PlayRewardEffect return early when the icon ref is empty.
 */
#include "features/quests/hud/UIRewardItem.h"

#include "engine/core/SceneObject.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/itemicon/UIInvenItem.h"

void UIRewardItem::AddParts(UIRewardItem& item, engine::SceneObject& cell) {
  item._icon = UiParts::Rect(cell.transform(), "UIInvenItem", {kSize, kSize});
  item._effect = UiParts::Rect(cell.transform(), "EFF_ui_questcomplete_item", {kSize, kSize});
}

UIRewardItem* UIRewardItem::Build(engine::Transform* parent) {
  engine::SceneObject* cell = UiParts::Rect(parent, kTemplateName, {kSize, kSize});
  auto* item = cell->AddComponent<UIRewardItem>();
  AddParts(*item, *cell);
  return item;
}

UIRewardItem& UIRewardItem::On(engine::SceneObject& cell) {
  // A second call for the same object ends here, so its icon and effect children are not added
  // twice.
  if (auto* item = cell.GetComponent<UIRewardItem>()) return *item;
  auto* item = cell.AddComponent<UIRewardItem>();
  AddParts(*item, cell);
  return *item;
}

void UIRewardItem::SetItem(const KVNFCopyClass::InvenItem& item, InvenItemIconPreset preset) {
  engine::SceneObject* icon = _icon.Get();
  if (!icon) return;
  icon->SetActive(true);
  ItemsFace::Get().SetInvenItemData(*icon, item, preset, false, false);
}

void UIRewardItem::ShowComponent() {
  isInit = true;
  UiParts::Show(_icon.Get(), true);
  UiParts::Show(_effect.Get(), true);
}

void UIRewardItem::Show(bool hideComponent) {
  isInit = true;
  UiParts::Show(_icon.Get(), !hideComponent);
  UiParts::Show(_effect.Get(), !hideComponent);
  sceneObject()->SetActive(true);
}

void UIRewardItem::Hide() {
  sceneObject()->SetActive(false);
  UiParts::Show(_icon.Get(), false);
}

void UIRewardItem::PlayRewardEffect() {
  engine::SceneObject* icon = _icon.Get();
  if (!icon) return;
  if (UIInvenItem* item = icon->GetComponent<UIInvenItem>()) item->PlayRewardEffect();
}
