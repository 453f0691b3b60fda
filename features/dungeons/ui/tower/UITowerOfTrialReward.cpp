/*
 * Lays out a fixed row of item slots and fills it once from the shared reward context.
 * BuildTemplate attaches the view and its slots; Start later checks that keys, slots and counts
 * agree in number, fills the slots by index and releases the context. The context must therefore
 * be set before Start runs.
 */
#include "features/dungeons/ui/tower/UITowerOfTrialReward.h"

#include <memory>
#include <string>

#include "data/rows/GameItemData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "features/dungeons/ui/tower/UITowerOfTrialRewardContext.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/itemicon/UIInvenItem.h"

void UITowerOfTrialReward::BuildTemplate(engine::SceneObject& root) {
  auto* view = root.AddComponent<UITowerOfTrialReward>();
  for (int i = 0; i < kSlots; ++i) {
    const std::string name = "uiInvenItem" + std::to_string(i);
    // Four slots 110 apart, centred on the parent: -165, -55, 55 and 165.
    engine::SceneObject* slot =
        UiParts::Rect(root.transform(), name.c_str(), {100, 100}, {-165.0f + 110.0f * static_cast<float>(i), 0});
    view->uiInvenItems.emplace_back(UIInvenItem::GetOrBuild(*slot));
  }
}

void UITowerOfTrialReward::Start() {
  UITowerOfTrialRewardContext& context = *UITowerOfTrialRewardContext::getDefault();
  // Returning here leaves the context in place, as only a completed pass reaches the release
  // below.
  if (!context.itemKeys || context.itemKeys->size() != uiInvenItems.size()) return;
  const std::vector<int>& keys = *context.itemKeys;
  // The counts run beside the keys; a context whose lists differ is not shown.
  if (context.itemCounts.size() != keys.size()) {
    engine::Log::Warning("Dungeons", "tower of trial reward: {} keys but {} counts", keys.size(),
                         context.itemCounts.size());
    return;
  }
  for (std::size_t i = 0; i < uiInvenItems.size(); ++i) {
    UIInvenItem* slot = uiInvenItems[i].Get();
    std::shared_ptr<const GameItemData> row = GameItemData::Find(keys[i]);
    // An unknown key skips its own slot only; the index still moves on, so later keys keep their
    // places.
    if (!slot || !row) continue;
    const std::int64_t count = context.itemCounts[i];
    slot->SetItemData(row);
    slot->SetInvenItemCount(count, false);
    slot->SetUseTooltip2(false, nullptr, false);
    slot->SetCountText(std::to_string(count));
    if (engine::Toggle* toggle = slot->Toggle()) toggle->SetInteractable(false);
  }
  UITowerOfTrialRewardContext::ReleaseDefault();
}
