/*
 * Builds the reward list area with a hidden sample cell, and routes a reward to one of two
 * tooltips. OpenTooltip asks UsesTwinTooltip for the kind, shows that tooltip and hides the other,
 * so moving between rewards of different kinds doesn't leave both open. The class keeps no state:
 * the caller holds the strip, the template and the cells.
 */
#include "features/quests/dialog/QuestRewardStrip.h"

#include "data/rows/GameItemData.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/itemicon/UIInvenItem.h"

engine::ScrollRect* QuestRewardStrip::Build(engine::Transform* parent, const char* name, engine::Vector2 size,
                                            engine::Vector2 position, float cellSize,
                                            engine::SceneObject*& cellTemplate) {
  engine::Transform* content = nullptr;
  engine::ScrollRect* strip = UiParts::ListArea(parent, name, size, position, UiParts::Flow::Right, &content);
  strip->sceneObject()->AddComponent<engine::ToggleGroup>()->SetAllowSwitchOff(true);
  // The template is an ordinary cell under the content, switched off so that it isn't shown as a
  // reward.
  cellTemplate = NewCell(content, cellSize);
  cellTemplate->SetActive(false);
  return strip;
}

engine::SceneObject* QuestRewardStrip::NewCell(engine::Transform* parent, float cellSize) {
  engine::SceneObject* cell = UiParts::Rect(parent, "UIInvenItem", {cellSize, cellSize});
  UIInvenItem::GetOrBuild(*cell);
  return cell;
}

bool QuestRewardStrip::UsesTwinTooltip(const KVNFCopyClass::InvenItem& item) {
  // An item without a data row gives false and so gets the single tooltip.
  const std::shared_ptr<const GameItemData> row = item.itemData();
  return row && (row->IsArmorSort() || row->IsWeaponSort() || row->IsShapeSort() || row->IsAccessorySort() ||
                 row->IsHousingSort());
}

void QuestRewardStrip::OpenTooltip(UIInvenItem& cell, const std::shared_ptr<KVNFCopyClass::InvenItem>& item,
                                   engine::Transform* parent, const engine::Vector3& at) {
  if (!item) return;
  TooltipsFace& tooltips = TooltipsFace::Get();
  ItemIconTooltipRequest request;
  request.item = item;
  request.parent = parent;
  // The callback may run after the cell is gone, so it holds a Ref and checks it first.
  engine::Ref<UIInvenItem> closing(&cell);
  request.onClose = [closing] {
    if (!closing) return;
    // A change event here would reach the toggle's listeners as if the player had switched it off.
    if (engine::Toggle* toggle = closing->Toggle()) toggle->SetIsOnWithoutNotify(false);
  };
  if (UsesTwinTooltip(*item)) {
    tooltips.ShowTwinTooltipAt(request, at, {});
    tooltips.HideSingleTooltip();
  } else {
    tooltips.ShowSingleTooltipAt(request, at);
    tooltips.HideTwinTooltip();
  }
}

void QuestRewardStrip::HideTooltips() {
  TooltipsFace& tooltips = TooltipsFace::Get();
  tooltips.HideSingleTooltip();
  tooltips.HideTwinTooltip();
}
