#include "features/exchange/shop/UIPrivateShopCashItem.h"

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/exchange/shop/ShopUiParts.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/HudFace.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"

using P = ShopUiParts;

engine::SceneObject* UIPrivateShopCashItem::Build(engine::Transform* parent) {
  engine::SceneObject* cell = P::Box("UIPrivateShopCashItem", parent, {600, 90});
  auto* row = cell->AddComponent<UIPrivateShopCashItem>();
  engine::SceneObject* active = P::Box("active", cell->transform(), {600, 90});
  row->_activeObject = active;
  row->_inactiveObject = P::Box("inactive", cell->transform(), {600, 90});
  engine::Transform* t = active->transform();
  row->_icon = P::Box("icon", t, {80, 80});
  row->_nameText = P::Label("name", t, {300, 40});
  row->_descText = P::Label("desc", t, {300, 40});
  row->_applyButton = P::Press("applyButton", t, {140, 60});
  row->_buyButton = P::Press("buyButton", t, {140, 60});
  return cell;
}

void UIPrivateShopCashItem::InitControl() {
  if (_isInit) return;
  _isInit = true;
  P::Caption(_buyButton.Get(), StringsFace::Text("storeUI_buy"));
  P::Caption(_applyButton.Get(), StringsFace::Text("privateStore_ui_59"));
  const engine::Ref<UIPrivateShopCashItem> self(this);
  auto click = [self] {
    if (UIPrivateShopCashItem* row = self.Get()) row->OnClickBtn();
  };
  P::OnClick(_buyButton.Get(), click);
  P::OnClick(_applyButton.Get(), click);
}

void UIPrivateShopCashItem::SetEmptySlot(bool isEmpty) {
  P::Show(_activeObject.Get(), !isEmpty);
  P::Show(_inactiveObject.Get(), isEmpty);
}

void UIPrivateShopCashItem::Hide() { sceneObject()->SetActive(false); }

void UIPrivateShopCashItem::SetData(const PrivateCashItem& cashItem, const std::string& sellTitle) {
  InitControl();
  _sellTitle = sellTitle;
  SetEmptySlot(false);
  if (engine::SceneObject* icon = _icon.Get(); icon && cashItem.invenItem) {
    ItemsFace::Get().SetInvenItemData(*icon, *cashItem.invenItem, InvenItemIconPreset::PrivateShopCashItem, false, false);
  }
  P::Write(_nameText.Get(), cashItem.name);
  P::Write(_descText.Get(), cashItem.desc);
  _itemKey = cashItem.invenItem ? cashItem.invenItem->Key() : 0;
  const bool owned = MirelPlayer::GetHaveCommonItem(_itemKey) > 0;
  _state = owned || cashItem.duration > 0.0f ? ButtonState::Apply : ButtonState::Buy;
  P::Show(_applyButton.Get(), _state == ButtonState::Apply);
  P::Show(_buyButton.Get(), _state == ButtonState::Buy);
}

void UIPrivateShopCashItem::OnClickBtn() {
  if (_state == ButtonState::Buy) {
    HudFace::Get().OpenTopMessage(StringsFace::Text("system_updataComingSoon"), 3.0f, 100);
    return;
  }
  MirelNetworkFieldServer::SendPrivateShopItemActionReq(kApplyAction, 0, 0, 0, 0, _itemKey, nullptr, 0, _sellTitle);
  if (std::function<void()> hide = _onHideCashWnd) hide();
}
