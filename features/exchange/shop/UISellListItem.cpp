#include "features/exchange/shop/UISellListItem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/exchange/shop/ShopCommission.h"
#include "features/exchange/shop/ShopItemText.h"
#include "features/exchange/shop/ShopUiParts.h"
#include "features/exchange/shop/UIPrivateShop.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "util/CompositeFormat.h"

using P = ShopUiParts;

engine::SceneObject* UISellListItem::Build(engine::Transform* parent) {
  engine::SceneObject* cell = P::Box("UISellListItem", parent, {760, 90});
  auto* row = cell->AddComponent<UISellListItem>();
  engine::SceneObject* active = P::Box("active", cell->transform(), {760, 90});
  row->_activePanel = active;
  engine::SceneObject* inactive = P::Box("inactive", cell->transform(), {760, 90});
  row->_inactivePanel = inactive;
  engine::Transform* t = active->transform();
  row->_icon = P::Box("icon", t, {80, 80});
  row->_nameText = P::Label("name", t, {240, 40});
  row->_nameText->SetSupportRichText(true);
  row->_countText = P::Label("count", t, {80, 40});
  row->_unitPriceText = P::Label("unitPrice", t, {120, 40});
  row->_totalPriceText = P::Label("totalPrice", t, {120, 40});
  row->_actionButton = P::Press("actionButton", t, {120, 60});
  row->_disabledButton = P::Press("disabledButton", t, {120, 60});
  row->_cancelButton = P::Press("cancelButton", t, {60, 60});
  row->_emptySlot = P::Box("emptySlot", inactive->transform(), {760, 90});
  row->_emptySlotText = P::Label("emptySlotText", row->_emptySlot->transform(), {400, 40});
  row->_addSlotButton = P::Press("addSlotButton", inactive->transform(), {300, 60});
  return cell;
}

void UISellListItem::InitControl() {
  if (_isInit) return;
  _isInit = true;
  const engine::Ref<UISellListItem> self(this);
  P::Caption(_addSlotButton.Get(), StringsFace::Text("privateStore_ui_69"));
  P::OnClick(_addSlotButton.Get(), [self] {
    if (UISellListItem* row = self.Get(); row && row->onClickSlotExpend) row->onClickSlotExpend();
  });
  auto action = [self] {
    if (UISellListItem* row = self.Get()) row->OnClickActionBtn();
  };
  P::OnClick(_actionButton.Get(), action);
  P::OnClick(_disabledButton.Get(), action);
  P::OnClick(_cancelButton.Get(), action);
}

void UISellListItem::ShowTexts(bool value) {
  P::Show(_nameText.Get(), value);
  P::Show(_unitPriceText.Get(), value);
  P::Show(_totalPriceText.Get(), value);
  P::Show(_countText.Get(), value);
}

void UISellListItem::SetData(ShowType showType, ItemPtr invenItem, std::int64_t owner_aid,
                             std::int64_t commissionPrice) {
  InitControl();
  _showType = showType;
  _owner_aid = owner_aid;
  _item = std::move(invenItem);
  SetEnableButton(true);
  P::Show(_actionButton.Get(), false);
  P::Show(_disabledButton.Get(), false);
  P::Show(_cancelButton.Get(), false);
  P::Show(_icon.Get(), false);
  ShowTexts(false);
  P::Show(_activePanel.Get(), true);
  P::Show(_inactivePanel.Get(), false);
  if (_item) {
    _itemName = ShopItemText::ColoredName(*_item);
    P::Write(_nameText.Get(), _itemName);
    const std::int64_t price = _item->record().price();
    const std::int64_t gross = ShopCommission::Gross(price, _item->Count());
    const bool calculate = showType == ShowType::Calculate;
    P::Write(_unitPriceText.Get(), ShopItemText::Amount(calculate ? gross : price));
    P::Write(_totalPriceText.Get(),
             ShopItemText::Amount(calculate ? std::max<std::int64_t>(gross - commissionPrice, 0) : gross));
    P::Write(_countText.Get(), std::to_string(_item->Count()));
    ShowTexts(true);
  }
  switch (showType) {
    case ShowType::Cancel:
      P::Show(_cancelButton.Get(), true);
      break;
    case ShowType::Buy:
      P::Show(_actionButton.Get(), true);
      P::Caption(_actionButton.Get(), StringsFace::Text("storeUI_buy"));
      break;
    case ShowType::Calculate:
      P::Show(_actionButton.Get(), true);
      P::Caption(_actionButton.Get(), StringsFace::Text("privateStore_ui_03"));
      break;
    case ShowType::Empty:
    case ShowType::Expend:
      P::Show(_activePanel.Get(), false);
      P::Show(_inactivePanel.Get(), true);
      P::Show(_addSlotButton.Get(), showType == ShowType::Expend);
      P::Show(_emptySlot.Get(), showType == ShowType::Empty);
      if (showType == ShowType::Empty) P::Write(_emptySlotText.Get(), StringsFace::Text("privateStore_ui_04"));
      return;
  }
  if (engine::SceneObject* icon = _icon.Get(); icon && _item) {
    ItemsFace::Get().SetInvenItemData(*icon, *_item, InvenItemIconPreset::PrivateShop, false, false);
    ItemsFace::Get().SetInvenItemUseTooltip(*icon, true);
    icon->SetActive(true);
  }
}

void UISellListItem::SetEnableButton(bool value) {
  P::Interactable(_actionButton.Get(), value);
  P::Interactable(_disabledButton.Get(), value);
  P::Interactable(_addSlotButton.Get(), value);
  P::Show(_cancelButton.Get(), value && _showType == ShowType::Cancel);
}

void UISellListItem::OnClickActionBtn() {
  switch (_showType) {
    case ShowType::Calculate:
      if (!_item) return;
      calcList.assign(1, _item->Id());
      MirelNetworkFieldServer::SendPrivateShopItemActionReq(kCollectAction, 0, _owner_aid, 0, 0, 0, &calcList, 0, "");
      return;
    case ShowType::Buy:
      if (UIPrivateShop* shop = UIPrivateShop::GetDefault(); shop && _item)
        shop->ShowRegisterWnd(_item, UIPrivateShopNumpad::NumpadMode::Purchase, nullptr);
      return;
    case ShowType::Cancel:
      ConfirmCancel();
      return;
    case ShowType::Empty:
    case ShowType::Expend:
      return;
  }
}

void UISellListItem::ConfirmCancel() {
  UIFrameworkFace::MessageBox box;
  box.text = CompositeFormat::Format(StringsFace::Text("privateStore_ui_68"), {_itemName});
  const engine::Ref<UISellListItem> self(this);
  box.onConfirm = [self] {
    UISellListItem* row = self.Get();
    if (row && row->_item && row->OnChangeItemInven) row->OnChangeItemInven(row->_item);
  };
  box.onCancel = [] {};
  UIFrameworkFace::Get().Show(std::move(box));
}
