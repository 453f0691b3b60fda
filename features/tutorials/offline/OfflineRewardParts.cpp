/*
 * Drawing helpers shared by the offline-reward views: per-minute texts and a row of item icons.
 * They keep no state, and a null label or grid is skipped, so a view may lack some of these parts.
 */
#include "features/tutorials/offline/OfflineRewardParts.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/RichTextLabel.h"
#include "features/tutorials/offline/DataOfflineReward.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"

void OfflineRewardParts::PerMinute(engine::RichTextLabel* label, const std::string& key, std::int64_t amount) {
  if (!label) return;
  // Amount 200 with the text "{0} gold a minute" gives "200 gold a minute".
  label->SetText(CompositeFormat::Format(StringsFace::Get().Find2(key), {std::to_string(amount)}));
}

// Each label is checked for null on its own, so one missing label does not stop the others.
void OfflineRewardParts::PerMinute(engine::RichTextLabel* exp, engine::RichTextLabel* gold,
                                   engine::RichTextLabel* mana,
                                   const Data::OfflineReward::DataOfflineReward& reward) {
  PerMinute(exp, "offline_reward_exp_per_min", reward.Experience);
  PerMinute(gold, "offline_reward_gold_per_min", reward.Gold);
  PerMinute(mana, "offline_reward_mana_per_min", reward.Mana);
}

void OfflineRewardParts::Clear(engine::Transform* grid) {
  if (!grid) return;
  // Runs from the last child down, because detaching a child shrinks the list being walked.
  for (int i = grid->childCount() - 1; i >= 0; --i) {
    engine::SceneObject* child = grid->GetChild(i)->sceneObject();
    // Detached before it is destroyed, so the grid is empty at once, whenever the destruction
    // takes effect.
    child->transform()->SetParent(nullptr, false);
    engine::Object::Destroy(child);
  }
}

void OfflineRewardParts::Icons(engine::Transform* grid,
                               const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& items) {
  if (!grid) return;
  Clear(grid);
  ItemsFace& itemsFace = ItemsFace::Get();
  float x = 0.0f;
  for (const std::shared_ptr<KVNFCopyClass::InvenItem>& item : items) {
    // Skipped before x moves on, so a null item leaves no gap in the row.
    if (!item) continue;
    engine::SceneObject* icon = UiParts::Rect(grid, "UIInvenItem", {80, 80});
    icon->transform()->SetLocalPosition({x, 0, 0});
    // Icons are 80 wide with 10 between them: they stand at 0, 90, 180 and so on.
    x += 90.0f;
    itemsFace.SetInvenItemData(*icon, *item, InvenItemIconPreset::None, false, false);
    itemsFace.SetInvenItemUseTooltip(*icon, true);
  }
}
