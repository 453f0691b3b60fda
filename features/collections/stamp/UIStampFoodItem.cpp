/*
 * Draws one food cell as a button carrying an item icon and a small green check, and passes its
 * touches on to a listener. Build puts the parts together once; Set and SetSelected may then be
 * called again as the cell is handed to another list entry. The check object's active flag is the
 * sole store of the selected state, so there is no separate field to keep in step.
 */
#include "features/collections/stamp/UIStampFoodItem.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "net/session/model/KVNFCopyImplement.h"
#include "services/ItemsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

UIStampFoodItem* UIStampFoodItem::Build(engine::Transform* parent, float x) {
  engine::Button* button =
      UiParts::CaptionButton(parent, "PanelItem", {90, 90}, {x, 0}, UITheme::BlueGreyPanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontBody);
  auto* cell = button->sceneObject()->AddComponent<UIStampFoodItem>();
  engine::Transform* t = button->sceneObject()->transform();
  cell->Button = button;
  // The icon only draws: the cell's own button takes the touches.
  engine::SceneObject* icon = UiParts::Rect(t, "UIInvenItem", {80, 80}, {0, 0});
  icon->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  cell->uiInvenItem = icon;
  engine::Image* check = UiParts::Panel(t, "Check", {24, 24}, {30, 30}, UITheme::BlueGreyPanel(0.8f));
  check->SetColor(engine::Color(0.4f, 0.9f, 0.4f, 1));
  check->sceneObject()->SetActive(false);
  cell->checkIcon = check->sceneObject();
  const engine::Ref<UIStampFoodItem> self(cell);
  // The stored listener is read at the time of the touch, so a later SetOnClickListener replaces
  // the target without adding a second button listener.
  EngineEventExtensions::AddListener(button, [self] {
    UIStampFoodItem* c = self.Get();
    if (c && c->_onClick) c->_onClick();
  }, UISoundType::ButtonClick);
  return cell;
}

// The key is stored before the icon check, so GetKey answers for the new food even when there is
// no icon object to draw on.
void UIStampFoodItem::Set(int itemKey, std::int64_t count) {
  _key = itemKey;
  engine::SceneObject* icon = uiInvenItem.Get();
  if (!icon) return;
  // A bare record of the food kind, holding the owned amount.
  KVNFCopyClass::InvenItem item;
  KVNFCopyImplement::Copy(item.record(), itemKey);
  item.record().mutable_item()->set_count(count);
  ItemsFace& items = ItemsFace::Get();
  items.SetInvenItemData(*icon, item, InvenItemIconPreset::None, false, false);
  items.SetInvenItemCountText(*icon, std::to_string(count));
}

void UIStampFoodItem::SetSelected(bool on) {
  if (engine::SceneObject* check = checkIcon.Get()) check->SetActive(on);
}

bool UIStampFoodItem::IsSelected() const { return checkIcon && checkIcon->activeSelf(); }
