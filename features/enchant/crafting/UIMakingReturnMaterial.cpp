/*
 * Shows a material with its amount and, on a press, opens a tooltip next to the icon. Build makes
 * the parts and the press listener; Set stores the item key and whether that key has a data row,
 * and OnClick relies on both.
 */
#include "features/enchant/crafting/UIMakingReturnMaterial.h"

#include <string>

#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/connector/records/items.pb.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/itemicon/ItemIconCell.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"
#include "util/UISoundType.h"

namespace {

const engine::Vector2 kCellSize(96, 120);

// Read at each press rather than kept, and zero when there is no canvas or it has no rect.
engine::Vector2 ContentsCanvasSize() {
  engine::SceneObject* canvas = UIManager::_ContentsCanvasObject.Get();
  engine::RectTransform* rect = canvas ? engine::RectTransform::Of(canvas) : nullptr;
  return rect ? rect->sizeDelta() : engine::Vector2{};
}

}  // namespace

engine::SceneObject* UIMakingReturnMaterial::Build(engine::Transform* parent) {
  // A clear face takes the cell's taps; the icon only shows (its own toggle
  // is view-only), so a tap on it reaches the cell's button too.
  engine::SceneObject* object =
      UiParts::Panel(parent, "UIMakingReturnMaterial", kCellSize, {0, 0}, engine::Color(0, 0, 0, 0))->sceneObject();
  auto* cell = object->AddComponent<UIMakingReturnMaterial>();
  cell->iconSlot_ = UiParts::Rect(object->transform(), "itemIcon", {80, 80}, {0, 14});
  cell->iconSlot_->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  cell->amountLabel_ = UiParts::Label(object->transform(), "amountText", {96, 26}, {0, -46});
  auto* button = object->AddComponent<engine::Button>();
  const engine::Ref<UIMakingReturnMaterial> self(cell);
  EngineEventExtensions::AddListener(button->onClick, [self] { if (self) self->OnClick(); }, UISoundType::ButtonClick);
  return object;
}

void UIMakingReturnMaterial::Set(const KVNF::Production_Cost& cost) {
  itemKey_ = cost.item_id();
  // Kept for OnClick, which ignores presses while the key has no row.
  hasItem_ = GameItemData::Find(itemKey_) != nullptr;
  if (engine::SceneObject* slot = iconSlot_.Get()) {
    ItemIconCell icon(*slot);
    // The cell's button opens the tooltip, so the icon's own touch tooltip is turned off.
    icon.SetTouchTooltip(false);
    // Hiding on failure keeps a reused cell from showing its former item. The amount below is
    // written either way: key 99 without a row and a count of 3 shows "3" and no icon.
    if (!icon.Show(itemKey_, 0)) icon.Hide();
  }
  UiParts::SetText(amountLabel_.Get(), std::to_string(cost.item_count()));
}

void UIMakingReturnMaterial::OnClick() {
  if (!hasItem_) return;
  TooltipsFace& tooltips = TooltipsFace::Get();
  tooltips.ShowItemSummary(itemKey_);
  engine::RectTransform* view = tooltips.SingleTooltipViewRect();
  engine::SceneObject* slot = iconSlot_.Get();
  if (view && slot) {
    // The icon's world position comes first, then the offset in anchored units. If the icon lies
    // at anchored (100, 30), the view goes to (300, 80), and only then is it fitted into the
    // canvas, so the fit sees the final place.
    view->SetPosition(slot->transform()->position());
    view->SetAnchoredPosition(view->anchoredPosition() + engine::Vector2{kTooltipOffsetX, kTooltipOffsetY});
    MirelUtil::RepositionInsdeScreen(ContentsCanvasSize(), view);
  }
  // Runs even when the tooltip could not be placed.
  if (onClick) onClick(itemKey_);
}
