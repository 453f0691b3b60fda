/*
 * Builds and fills one row of the private shop lists. Build makes the widgets once, and SetData
 * then puts the row into one of five states by storing the show type, owner and item and showing
 * the parts that belong to them. Clicks and icon selections come back later and act on those
 * stored values, so what a button does follows from the latest SetData. Callbacks that need the
 * row hold an engine::Ref and check it first, because the row may be gone when they run.
 */
#include "features/exchange/shop/UISellListItem.h"

#include <algorithm>

#include "data/rows/ActorKlassType.h"
#include "net/session/model/ItemTypeRules.h"
#include "data/rows/GameItemData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "features/exchange/shop/PrivateShopState.h"
#include "features/exchange/shop/ShopCommission.h"
#include "features/exchange/shop/ShopItemText.h"
#include "features/exchange/shop/ShopUiParts.h"
#include "features/exchange/shop/UIPrivateShop.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ActorsFace.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

using Define::Inventory::kCharInven;

namespace {

// A filled slot across the row: icon, name, count, each and total price,
// then its one button (buy, collect or take back, one at a time); an empty
// slot's text or the slot purchase button stand in the row's middle.
constexpr const char* kSellRowLayout =
    "active/icon: 0.5 0.5 0.5 0.5 0.5 0.5 -335 0 70 70\n"
    "active/name: 0.5 0.5 0.5 0.5 0.5 0.5 -175 0 220 40\n"
    "active/count: 0.5 0.5 0.5 0.5 0.5 0.5 -10 0 80 40\n"
    "active/unitPrice: 0.5 0.5 0.5 0.5 0.5 0.5 100 0 110 40\n"
    "active/totalPrice: 0.5 0.5 0.5 0.5 0.5 0.5 225 0 110 40\n"
    "active/actionButton: 0.5 0.5 0.5 0.5 0.5 0.5 330 0 90 50\n"
    "active/disabledButton: 0.5 0.5 0.5 0.5 0.5 0.5 330 0 90 50\n"
    "active/cancelButton: 0.5 0.5 0.5 0.5 0.5 0.5 330 0 50 50\n"
    "inactive/addSlotButton: 0.5 0.5 0.5 0.5 0.5 0.5 0 0 300 60\n";

}  // namespace

// The child names given here are the paths that kSellRowLayout addresses, so a rename has to be
// made in both places. The emptySlot and its text have no line in that table and keep the sizes
// given here.
engine::SceneObject* UISellListItem::Build(engine::Transform* parent) {
  engine::SceneObject* cell = UiParts::Rect(parent, "UISellListItem", {760, 90});
  auto* row = cell->AddComponent<UISellListItem>();
  engine::SceneObject* active = UiParts::Rect(cell->transform(), "active", {760, 90});
  row->_activePanel = active;
  engine::SceneObject* inactive = UiParts::Rect(cell->transform(), "inactive", {760, 90});
  row->_inactivePanel = inactive;
  engine::Transform* t = active->transform();
  row->_icon = UiParts::Rect(t, "icon", {80, 80});
  row->_nameText = UiParts::Label(t, "name", {240, 40});
  row->_nameText->SetSupportRichText(true);
  row->_countText = UiParts::Label(t, "count", {80, 40});
  row->_unitPriceText = UiParts::Label(t, "unitPrice", {120, 40});
  row->_totalPriceText = UiParts::Label(t, "totalPrice", {120, 40});
  row->_actionButton = UiParts::TextButton(t, "actionButton", {120, 60});
  row->_disabledButton = UiParts::TextButton(t, "disabledButton", {120, 60});
  row->_cancelButton = UiParts::TextButton(t, "cancelButton", {60, 60});
  row->_emptySlot = UiParts::Rect(inactive->transform(), "emptySlot", {760, 90});
  row->_emptySlotText = UiParts::Label(row->_emptySlot->transform(), "emptySlotText", {400, 40});
  row->_addSlotButton = UiParts::TextButton(inactive->transform(), "addSlotButton", {300, 60});
  std::string error;
  // A layout that fails to apply is only logged; the caller still receives the row.
  if (!engine::RectLayout::ApplyAll(*cell->transform(), kSellRowLayout, &error)) {
    engine::Log::Warning("PrivateShop", "{}", error);
  }
  return cell;
}

// Reached from both Awake and SetData, whichever comes first. The flag lets a single call through,
// since a second pass would attach the click listeners again.
void UISellListItem::InitControl() {
  if (_isInit) return;
  _isInit = true;
  const engine::Ref<UISellListItem> self(this);
  UiParts::SetText(UiParts::CaptionOf(_addSlotButton.Get()), StringsFace::Text("privateStore_ui_69"));
  EngineEventExtensions::AddListener(_addSlotButton.Get(), [] {
    PrivateShopState::getDefault()->SlotExpandRequested.Invoke();
  }, UISoundType::ButtonClick);
  // The three buttons share one handler: OnClickActionBtn decides by the stored show type, not by
  // the button that was pressed.
  auto action = [self] {
    if (UISellListItem* row = self.Get()) row->OnClickActionBtn();
  };
  EngineEventExtensions::AddListener(_actionButton.Get(), action, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_disabledButton.Get(), action, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_cancelButton.Get(), action, UISoundType::ButtonClick);
}

void UISellListItem::ShowTexts(bool value) {
  UiParts::Show(_nameText.Get(), value);
  UiParts::Show(_unitPriceText.Get(), value);
  UiParts::Show(_totalPriceText.Get(), value);
  UiParts::Show(_countText.Get(), value);
}

// Rows can be refilled with another show type, so everything is first reset to hidden and only
// then are the parts of the new state shown. A null item leaves the icon and the four texts
// hidden. The type must be stored before SetEnableButton runs, because that method reads it.
void UISellListItem::SetData(ShowType showType, ItemPtr invenItem, std::int64_t owner_aid,
                             std::int64_t commissionPrice) {
  InitControl();
  _showType = showType;
  _owner_aid = owner_aid;
  _item = std::move(invenItem);
  // Lifts a disabled state left from earlier use. For a Cancel row this also shows the cancel
  // button, which is hidden again just below until the switch makes the final choice.
  SetEnableButton(true);
  UiParts::Show(_actionButton.Get(), false);
  UiParts::Show(_disabledButton.Get(), false);
  UiParts::Show(_cancelButton.Get(), false);
  UiParts::Show(_icon.Get(), false);
  ShowTexts(false);
  UiParts::Show(_activePanel.Get(), true);
  UiParts::Show(_inactivePanel.Get(), false);
  if (_item) {
    _itemName = ShopItemText::ColoredName(*_item);
    UiParts::SetText(_nameText.Get(), _itemName);
    const std::int64_t price = _item->record().price();
    const std::int64_t gross = ShopCommission::Gross(price, _item->Count());
    // A Calculate row uses the two price columns differently: gross in the first, proceeds in the
    // second. With a gross of 1000 and a commission of 50 it shows 1000 and 950; a commission of
    // 1200 would show 0, not -200. The other types show the price of one and the gross.
    const bool calculate = showType == ShowType::Calculate;
    UiParts::SetText(_unitPriceText.Get(), ShopItemText::Amount(calculate ? gross : price));
    UiParts::SetText(_totalPriceText.Get(),
                     ShopItemText::Amount(calculate ? std::max<std::int64_t>(gross - commissionPrice, 0) : gross));
    UiParts::SetText(_countText.Get(), std::to_string(_item->Count()));
    ShowTexts(true);
  }
  switch (showType) {
    case ShowType::Cancel:
      UiParts::Show(_cancelButton.Get(), true);
      break;
    case ShowType::Buy:
      UiParts::Show(_actionButton.Get(), true);
      UiParts::SetText(UiParts::CaptionOf(_actionButton.Get()), StringsFace::Text("storeUI_buy"));
      break;
    case ShowType::Calculate:
      UiParts::Show(_actionButton.Get(), true);
      UiParts::SetText(UiParts::CaptionOf(_actionButton.Get()), StringsFace::Text("privateStore_ui_03"));
      break;
    // Both slot types swap the panels and leave early, so the icon setup below is skipped. The
    // inactive panel then shows either the purchase button or the empty text, never both.
    case ShowType::Empty:
    case ShowType::Expend:
      UiParts::Show(_activePanel.Get(), false);
      UiParts::Show(_inactivePanel.Get(), true);
      UiParts::Show(_addSlotButton.Get(), showType == ShowType::Expend);
      UiParts::Show(_emptySlot.Get(), showType == ShowType::Empty);
      if (showType == ShowType::Empty) UiParts::SetText(_emptySlotText.Get(), StringsFace::Text("privateStore_ui_04"));
      ShowClassMark();
      return;
  }
  // The icon was hidden during the reset and comes back only when there is an item to draw.
  if (engine::SceneObject* icon = _icon.Get(); icon && _item) {
    ItemsFace::Get().SetInvenItemData(*icon, *_item, InvenItemIconPreset::PrivateShop, false, false);
    // The row shows its own tooltip: equipment beside the equipped item of
    // its type.
    ItemsFace::Get().SetInvenItemUseTooltip(*icon, false);
    const engine::Ref<UISellListItem> self(this);
    ItemsFace::Get().SetInvenItemClickListener(*icon, [self](bool value) {
      if (UISellListItem* row = self.Get()) row->OnValueChangedSellItemList(value);
      return false;
    });
    icon->SetActive(true);
  }
  ShowClassMark();
}

// Compares the item's class text with whole class names, the player's own class first, so an item
// of that class is never dimmed. For a humanM player, "humanW" gives a dimmed icon with the humanW
// mark, while "humanM" stays active without a mark. Text that equals none of the names also stays
// active. Without a control actor the icon is left as it is.
void UISellListItem::ShowClassMark() {
  engine::SceneObject* icon = _icon.Get();
  ActorsFace& actors = ActorsFace::Get();
  if (!icon || !actors.HasControlActor()) return;
  const auto row = _item ? _item->itemData() : nullptr;
  // An empty slot or an item without data has no class to compare, so a mark from an earlier fill
  // is cleared.
  if (!row) {
    ItemsFace::Get().SetInvenItemUIActive(*icon, true, ActorKlassType::None);
    return;
  }
  const std::string klasses = row->klasses.str();
  const auto playerKlass = static_cast<ActorKlassType>(actors.ActorKlassType(actors.ControlActorId()));
  if (klasses == ToString(playerKlass)) {
    ItemsFace::Get().SetInvenItemUIActive(*icon, true, ActorKlassType::None);
  } else if (klasses == ToString(ActorKlassType::humanM)) {
    ItemsFace::Get().SetInvenItemUIActive(*icon, false, ActorKlassType::humanM);
  } else if (klasses == ToString(ActorKlassType::humanW)) {
    ItemsFace::Get().SetInvenItemUIActive(*icon, false, ActorKlassType::humanW);
  } else {
    ItemsFace::Get().SetInvenItemUIActive(*icon, true, ActorKlassType::None);
  }
}

void UISellListItem::OnValueChangedSellItemList(bool value) {
  if (!_item) return;
  TooltipsFace& tooltips = TooltipsFace::Get();
  // Either kind of tooltip may have been opened by the selection, so both are hidden.
  if (!value) {
    tooltips.HideTwinTooltip();
    tooltips.HideSingleTooltip();
    return;
  }
  ItemIconTooltipRequest request;
  request.item = _item;
  const engine::Ref<UISellListItem> self(this);
  request.onClose = [self] {
    if (UISellListItem* row = self.Get()) row->OnTooltipClosed();
  };
  if (ItemTypeRules::IsEquipmentTab(_item->GetSecondTabName())) {
    // The comparison item is null when nothing of the same type is equipped; the twin tooltip is
    // requested all the same.
    request.compareItem = EquippedOfSameType();
    tooltips.ShowItemIconTwinTooltip(request);
    return;
  }
  tooltips.ShowItemIconSingleTooltip(request);
}

// Runs when the tooltip reports its closing: the optional onToggleOff callback comes first, then
// the icon's toggle is cleared so that the row does not stay selected without a tooltip.
void UISellListItem::OnTooltipClosed() {
  if (onToggleOff) onToggleOff();
  if (engine::SceneObject* icon = _icon.Get()) ItemsFace::Get().SetInvenItemToggle(*icon, false);
}

// Searches the character inventory for the equipped counterpart of this row's item. Returns null
// when the item has no data or the inventory list is not there.
UISellListItem::ItemPtr UISellListItem::EquippedOfSameType() const {
  const auto row = _item ? _item->itemData() : nullptr;
  const auto* records = ItemsFace::Get().GetInvenItemList(kCharInven);
  if (!row || !records) return nullptr;
  std::vector<ItemPtr> own;
  for (const auto& record : *records) {
    // Records with a nonzero owner_actorkey are left out of the comparison.
    if (!record || record->owner_actorkey() != 0) continue;
    // FindByItemType works on InvenItem objects, so each remaining record is copied into one, and
    // only equipped copies are kept.
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(*record);
    if (copy->equipped()) own.push_back(std::move(copy));
  }
  return KVNFCopyClass::InvenItem::FindByItemType(own, *row, kNormalEquip);
}

// The action, disabled and slot buttons stay visible and merely stop reacting, whereas the cancel
// button is hidden altogether and returns only on a Cancel row.
void UISellListItem::SetEnableButton(bool value) {
  UiParts::SetInteractable(_actionButton.Get(), value);
  UiParts::SetInteractable(_disabledButton.Get(), value);
  UiParts::SetInteractable(_addSlotButton.Get(), value);
  UiParts::Show(_cancelButton.Get(), value && _showType == ShowType::Cancel);
}

void UISellListItem::OnClickActionBtn() {
  switch (_showType) {
    case ShowType::Calculate:
      if (!_item) return;
      // The list is replaced and not appended to, so repeated clicks still send the one id of the
      // current item.
      calcList.assign(1, _item->Id());
      MirelNetworkFieldServer::SendPrivateShopItemActionReq(kCollectAction, 0, _owner_aid, 0, 0, 0, &calcList, 0, "");
      return;
    case ShowType::Buy:
      // Buying needs both the open shop window and an item; the click sends nothing itself but
      // hands the item to the purchase numpad.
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

// Asks before an item is taken back. The confirmation only raises ItemTakeBackConfirmed with the
// item; the row sends no request here.
void UISellListItem::ConfirmCancel() {
  UIFrameworkFace::MessageBox box;
  box.text = CompositeFormat::Format(StringsFace::Text("privateStore_ui_68"), {_itemName});
  const engine::Ref<UISellListItem> self(this);
  box.onConfirm = [self] {
    UISellListItem* row = self.Get();
    // Row and item are checked at confirmation time, as the row may have been destroyed or
    // refilled without an item while the box was open.
    if (row && row->_item) PrivateShopState::getDefault()->ItemTakeBackConfirmed.Invoke(row->_item);
  };
  box.onCancel = [] {};
  UIFrameworkFace::Get().Show(std::move(box));
}
