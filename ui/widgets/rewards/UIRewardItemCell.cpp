#include "ui/widgets/rewards/UIRewardItemCell.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "services/ItemsFace.h"
#include "services/QuestsFace.h"

UIRewardItemCell* UIRewardItemCell::Build(engine::SceneObject& cell, float width, float height) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&cell)) frame->SetSizeDelta({width, height});
  auto* component = cell.AddComponent<UIRewardItemCell>();
  engine::SceneObject* reward = engine::SceneObject::CreateWith<engine::RectTransform>("UIRewardItem", cell.transform());
  component->rewardObject = reward;
  component->iconObject = engine::SceneObject::CreateWith<engine::RectTransform>("UIInvenItem", reward->transform());
  return component;
}

void UIRewardItemCell::ShowClearReward(const KVNFCopyClass::InvenItem& item) {
  engine::SceneObject* reward = rewardObject.Get();
  if (!reward) return;
  QuestsFace::Get().SetRewardItem(*reward, item, static_cast<int>(InvenItemIconPreset::ClearReward));
  QuestsFace::Get().ShowRewardItemComponent(*reward);
  if (engine::SceneObject* icon = iconObject.Get()) {
    ItemsFace::Get().SetInvenItemUseTooltip(*icon, true);
    ItemsFace::Get().SetInvenItemToggle(*icon, false);
  }
}
