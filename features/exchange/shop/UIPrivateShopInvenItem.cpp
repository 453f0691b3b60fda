#include "features/exchange/shop/UIPrivateShopInvenItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/exchange/shop/ShopItemText.h"
#include "features/exchange/shop/ShopUiParts.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"

using P = ShopUiParts;

engine::SceneObject* UIPrivateShopInvenItem::Build(engine::Transform* parent) {
  engine::SceneObject* cell = P::Box("UIPrivateShopInvenItem", parent, {420, 80});
  auto* row = cell->AddComponent<UIPrivateShopInvenItem>();
  row->_button = P::Press("button", cell->transform(), {420, 80});
  row->_icon = P::Box("icon", cell->transform(), {70, 70});
  row->_nameText = P::Label("name", cell->transform(), {260, 40});
  row->_nameText->SetSupportRichText(true);
  row->_countText = P::Label("count", cell->transform(), {80, 40});
  return cell;
}

void UIPrivateShopInvenItem::Awake() {
  const engine::Ref<UIPrivateShopInvenItem> self(this);
  P::OnClick(_button.Get(), [self] {
    if (UIPrivateShopInvenItem* row = self.Get()) row->OnClick();
  });
}

void UIPrivateShopInvenItem::SetData(ItemPtr item) {
  _item = std::move(item);
  sceneObject()->SetActive(_item != nullptr);
  if (!_item) return;
  P::Write(_nameText.Get(), ShopItemText::ColoredName(*_item));
  P::Write(_countText.Get(), std::to_string(_item->Count()));
  if (engine::SceneObject* icon = _icon.Get())
    ItemsFace::Get().SetInvenItemData(*icon, *_item, InvenItemIconPreset::PrivateShop, false, false);
}

void UIPrivateShopInvenItem::OnClick() {
  if (_item && onPick) onPick(_item);
}
