#include "features/quests/hud/UIRewardItem.h"

#include "engine/core/SceneObject.h"
#include "features/quests/hud/QuestHudParts.h"

void UIRewardItem::AddParts(UIRewardItem& item, engine::SceneObject& cell) {
  item._icon = QuestHudParts::Box("UIInvenItem", cell.transform(), {kSize, kSize});
  item._effect = QuestHudParts::Box("EFF_ui_questcomplete_item", cell.transform(), {kSize, kSize});
}

UIRewardItem* UIRewardItem::Build(engine::Transform* parent) {
  engine::SceneObject* cell = QuestHudParts::Box(kTemplateName, parent, {kSize, kSize});
  auto* item = cell->AddComponent<UIRewardItem>();
  AddParts(*item, *cell);
  return item;
}

UIRewardItem& UIRewardItem::On(engine::SceneObject& cell) {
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
  QuestHudParts::Show(_icon.Get(), true);
  QuestHudParts::Show(_effect.Get(), true);
}

void UIRewardItem::Show(bool hideComponent) {
  isInit = true;
  QuestHudParts::Show(_icon.Get(), !hideComponent);
  QuestHudParts::Show(_effect.Get(), !hideComponent);
  sceneObject()->SetActive(true);
}

void UIRewardItem::Hide() {
  sceneObject()->SetActive(false);
  QuestHudParts::Show(_icon.Get(), false);
}
