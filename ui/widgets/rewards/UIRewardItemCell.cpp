#include "ui/widgets/rewards/UIRewardItemCell.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

UIRewardItemCell* UIRewardItemCell::Build(engine::SceneObject& cell, float width, float height) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&cell)) frame->SetSizeDelta({width, height});
  auto* component = cell.AddComponent<UIRewardItemCell>();
  engine::SceneObject* reward = engine::SceneObject::CreateWith<engine::RectTransform>("UIRewardItem", cell.transform());
  component->rewardObject = reward;
  component->iconObject = engine::SceneObject::CreateWith<engine::RectTransform>("UIInvenItem", reward->transform());
  return component;
}
