/*
 * Builds a reward cell as two nested rectangles and leaves the drawing to the quest and item
 * services. Build has to run before ShowClearReward, which draws on the references Build stores.
 */
#include "ui/widgets/rewards/UIRewardItemCell.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "services/ItemsFace.h"
#include "services/QuestsFace.h"
#include "ui/framework/UiParts.h"

UIRewardItemCell* UIRewardItemCell::Build(engine::SceneObject& cell, float width, float height) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&cell)) frame->SetSizeDelta({width, height});
  auto* component = cell.AddComponent<UIRewardItemCell>();
  engine::SceneObject* reward = UiParts::Rect(cell.transform(), "UIRewardItem");
  component->rewardObject = reward;
  component->iconObject = UiParts::Rect(reward->transform(), "UIInvenItem");
  return component;
}

void UIRewardItemCell::ShowClearReward(const KVNFCopyClass::InvenItem& item) {
  engine::SceneObject* reward = rewardObject.Get();
  // A cell without its reward object draws nothing. The icon is checked separately, so a missing
  // icon loses just the tooltip and toggle settings.
  if (!reward) return;
  QuestsFace::Get().SetRewardItem(*reward, item, static_cast<int>(InvenItemIconPreset::ClearReward));
  QuestsFace::Get().ShowRewardItemComponent(*reward);
  if (engine::SceneObject* icon = iconObject.Get()) {
    ItemsFace::Get().SetInvenItemUseTooltip(*icon, true);
    ItemsFace::Get().SetInvenItemToggle(*icon, false);
  }
}
