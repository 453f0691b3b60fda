/*
 * Shows one inventory item as a pressable row and passes that item to its owner when pressed.
 * SetData stores the item and redraws; OnClick hands the stored item to onPick, so the owner has
 * to set onPick for a press to have an effect.
 */
#include "features/exchange/shop/UIPrivateShopInvenItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/exchange/shop/ShopItemText.h"
#include "features/exchange/shop/ShopUiParts.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "ui/framework/UiParts.h"

engine::SceneObject* UIPrivateShopInvenItem::Build(engine::Transform* parent) {
  engine::SceneObject* cell = UiParts::Rect(parent, "UIPrivateShopInvenItem", {420, 80});
  auto* row = cell->AddComponent<UIPrivateShopInvenItem>();
  row->_button = UiParts::TextButton(cell->transform(), "button", {420, 80});
  row->_icon = UiParts::Rect(cell->transform(), "icon", {70, 70});
  row->_nameText = UiParts::Label(cell->transform(), "name", {260, 40});
  // SetData writes a coloured name into this label, so rich text has to be enabled.
  row->_nameText->SetSupportRichText(true);
  row->_countText = UiParts::Label(cell->transform(), "count", {80, 40});
  return cell;
}

void UIPrivateShopInvenItem::Awake() {
  // The listener holds a Ref and looks the row up on each press, so it does nothing once the row
  // is gone.
  const engine::Ref<UIPrivateShopInvenItem> self(this);
  ShopUiParts::OnClick(_button.Get(), [self] {
    if (UIPrivateShopInvenItem* row = self.Get()) row->OnClick();
  });
}

void UIPrivateShopInvenItem::SetData(ItemPtr item) {
  _item = std::move(item);
  // A null item hides the whole row. It is stored as well, so OnClick has nothing to report until
  // the next item arrives.
  sceneObject()->SetActive(_item != nullptr);
  if (!_item) return;
  UiParts::SetText(_nameText.Get(), ShopItemText::ColoredName(*_item));
  UiParts::SetText(_countText.Get(), std::to_string(_item->Count()));
  if (engine::SceneObject* icon = _icon.Get())
    ItemsFace::Get().SetInvenItemData(*icon, *_item, InvenItemIconPreset::PrivateShop, false, false);
}

void UIPrivateShopInvenItem::OnClick() {
  // Needs both an item and a handler; with either missing the press is ignored.
  if (_item && onPick) onPick(_item);
}
