#include "features/exchange/shop/UIPrivateShopNumpad.h"

#include <algorithm>
#include <cmath>

#include "core/MirelPlayer.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/exchange/shop/ShopCommission.h"
#include "features/exchange/shop/ShopItemText.h"
#include "features/exchange/shop/ShopUiParts.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"

namespace {

constexpr engine::Color kPossible = ShopUiParts::kTextColor;
constexpr engine::Color kImpossible = ShopUiParts::kWarningColor;

}  // namespace

void UIPrivateShopNumpad::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  auto* pad = root.AddComponent<UIPrivateShopNumpad>();
  engine::Transform* t = UiParts::Rect(root.transform(), "window", {700, 600})->transform();
  pad->_keypad.Build(root.transform(), t);
  pad->_icon = UiParts::Rect(t, "icon", {90, 90});
  pad->_itemNameText = UiParts::Label(t, "itemName", {400, 40});
  pad->_itemNameText->SetSupportRichText(true);
  pad->_commissionText = UiParts::Label(t, "commission", {400, 40});
  pad->_averageTitleText = UiParts::Label(t, "averageTitle", {200, 40});
  pad->_averageText = UiParts::Label(t, "averageText", {200, 40});
  pad->_averageIcon = UiParts::Rect(pad->_averageText->transform(), "IconImage", {30, 30});
  pad->_totalTitleText = UiParts::Label(t, "totalTitle", {200, 40});
  pad->_totalText = UiParts::Label(t, "totalText", {200, 40});
  pad->_ownedCountText = UiParts::Label(t, "ownedCount", {400, 40});
}

UIPrivateShopNumpad::UIPrivateShopNumpad() = default;
UIPrivateShopNumpad::~UIPrivateShopNumpad() = default;

void UIPrivateShopNumpad::Awake() {
  const std::int64_t max = GameSystemValueData::GetValueByKeystring(NullableString(kMaxKey));
  MAX = max < 1 ? NumberPadValue::kFallbackMax : max;
  _fields[kCountField] = NumberPadValue(1, 1, MAX, MAX);
  _fields[kPriceField] = NumberPadValue(0, 0, MAX, MAX);
}

void UIPrivateShopNumpad::SetUp() {
  if (_isSetUp) return;
  _isSetUp = true;
  const engine::Ref<UIPrivateShopNumpad> self(this);
  auto on = [self](void (UIPrivateShopNumpad::*call)()) {
    return [self, call] {
      if (UIPrivateShopNumpad* pad = self.Get()) (pad->*call)();
    };
  };
  NumpadKeypad::Handlers keys;
  keys.digit = [self](int d) { if (UIPrivateShopNumpad* pad = self.Get()) pad->OnClickDigit(d); };
  keys.add = [self](int a) { if (UIPrivateShopNumpad* pad = self.Get()) pad->OnClickAdd(a); };
  keys.select = [self](int i) { if (UIPrivateShopNumpad* pad = self.Get()) pad->OnClickInputField(i); };
  keys.plus = on(&UIPrivateShopNumpad::OnClickPlusBtn);
  keys.minus = on(&UIPrivateShopNumpad::OnClickMinusBtn);
  keys.clear = on(&UIPrivateShopNumpad::OnClickClearBtn);
  keys.back = on(&UIPrivateShopNumpad::OnClickBackBtn);
  keys.max = on(&UIPrivateShopNumpad::OnClickMaxBtn);
  keys.apply = on(&UIPrivateShopNumpad::OnClickApplyBtn);
  keys.cancel = on(&UIPrivateShopNumpad::OnClickCancelBtn);
  _keypad.Wire(keys);
  for (int i = 0; i < kFieldCount; ++i) _keypad.WriteValue(i, std::to_string(_fields[i].Value()));
  _commissionRate = ShopCommission::Rate();
  UiParts::SetText(_commissionText.Get(),
                   CompositeFormat::Format(StringsFace::Text("privateStore_ui_charge"), {_commissionRate * 100.0}));
  if (engine::SceneObject* icon = _icon.Get()) ItemsFace::Get().SetInvenItemToggleInteractable(*icon, false);
  Select(kCountField);
  sceneObject()->transform()->SetAsLastSibling();
}

void UIPrivateShopNumpad::SetData(NumpadMode numpadMode, std::shared_ptr<KVNFCopyClass::InvenItem> invenItem,
                                  std::int64_t defaultQuantity, std::int64_t averageItemPrice, FinishEvent onFinishEvent,
                                  std::function<void()> onCloseEvent) {
  SetUp();
  _numpadMode = numpadMode;
  _invenItem = std::move(invenItem);
  _averageItemPrice = averageItemPrice;
  const std::int64_t count = _invenItem ? _invenItem->Count() : 0;
  const std::int64_t equipped = _invenItem ? _invenItem->record().equipped_count() : 0;
  UiParts::SetText(_itemNameText.Get(), _invenItem ? ShopItemText::Name(_invenItem->Key()) : std::string());
  // At least 1: a field maximum of 0 would mean no limit.
  _fields[kCountField].SetMax(count == 0 ? MAX : std::max<std::int64_t>(count - equipped, 1));
  _selectIndex = -1;
  Select(numpadMode == NumpadMode::Sell ? kPriceField : kCountField);
  _fields[_selectIndex].SetValue(defaultQuantity);
  if (numpadMode == NumpadMode::Purchase && _invenItem) _fields[kPriceField].SetValue(_invenItem->record().price());
  _onFinishEvent = std::move(onFinishEvent);
  _onCloseEvent = std::move(onCloseEvent);
  if (engine::SceneObject* icon = _icon.Get(); icon && _invenItem)
    ItemsFace::Get().SetInvenItemData(*icon, *_invenItem, InvenItemIconPreset::PrivateShop, false, false);
  ApplyMode();
  Redraw();
}

void UIPrivateShopNumpad::ApplyMode() {
  const bool sell = _numpadMode == NumpadMode::Sell;
  UiParts::Show(_commissionText.Get(), sell);
  UiParts::SetText(UiParts::CaptionOf(_keypad.cancelButton.Get()), StringsFace::Text("privateStore_ui_12"));
  UiParts::SetText(UiParts::CaptionOf(_keypad.applyButton.Get()),
                   StringsFace::Text(sell ? "privateStore_ui_60" : "storeUI_buy"));
  ShopUiParts::Interactable(_keypad.fields[kPriceField].button.Get(), sell);
  UiParts::SetText(_keypad.fields[kCountField].title.Get(),
                   StringsFace::Text(sell ? "privateStore_ui_15" : "privateStore_ui_61"));
  UiParts::SetText(_keypad.fields[kPriceField].title.Get(), StringsFace::Text("privateStore_ui_16"));
  UiParts::SetText(_averageTitleText.Get(), StringsFace::Text("privateStore_ui_28"));
  UiParts::SetText(_totalTitleText.Get(), StringsFace::Text("privateStore_ui_17"));
  const std::shared_ptr<const GameItemData> row = _invenItem ? _invenItem->itemData() : nullptr;
  const bool owned = !sell && row && row->display_inven_storage_count == 1;
  UiParts::Show(_ownedCountText.Get(), owned);
  if (owned) {
    ItemsFace& items = ItemsFace::Get();
    const std::int64_t total = items.GetHaveInvenItemTotalCount(row->Key);
    const std::int64_t outside = items.GetHaveInvenItemCount(row->Key);
    UiParts::SetText(_ownedCountText.Get(),
                     CompositeFormat::Format(StringsFace::Text("display_inven_storage_count"),
                                             {total, std::max<std::int64_t>(total - outside, 0)}));
  }
  if (_averageItemPrice != 0) {
    _averageItemPriceText = CompositeFormat::Format("{0:n0}", {_averageItemPrice});
  } else {
    _averageItemPriceText = StringsFace::Text("privateStore_ui_30");
  }
  UiParts::Show(_averageIcon.Get(), _averageItemPrice != 0);
}

void UIPrivateShopNumpad::OnClickInputField(int index) {
  if (index == _selectIndex) return;
  Select(index);
}

void UIPrivateShopNumpad::Select(int index) {
  if (index < 0 || index >= kFieldCount) return;
  _selectIndex = index;
  _keypad.ShowSelection(index);
}

void UIPrivateShopNumpad::Key(bool changed) {
  if (changed) Redraw();
}

// Buying, digits stop only at the pad's ceiling, even on the count field: a
// count above the listed one shows in red and apply refuses it. Selling has
// no such check before the server, so there digits stop at the held count.
void UIPrivateShopNumpad::OnClickDigit(int digit) {
  if (_selectIndex < 0) return;
  NumberPadValue& field = _fields[_selectIndex];
  if (_numpadMode != NumpadMode::Purchase) return Key(field.Digit(digit));
  const std::int64_t own = field.MaxValue();
  field.SetMax(0);
  const bool changed = field.Digit(digit);
  field.SetMax(own);
  Key(changed);
}

void UIPrivateShopNumpad::OnClickAdd(int index) {
  if (_selectIndex >= 0) Key(_fields[_selectIndex].Add(NumpadKeypad::AddAmount(index)));
}

void UIPrivateShopNumpad::OnClickPlusBtn() {
  if (_selectIndex >= 0) Key(_fields[_selectIndex].Plus());
}

void UIPrivateShopNumpad::OnClickMinusBtn() {
  if (_selectIndex >= 0) Key(_fields[_selectIndex].Minus());
}

void UIPrivateShopNumpad::OnClickClearBtn() {
  if (_selectIndex >= 0) Key(_fields[_selectIndex].Clear());
}

void UIPrivateShopNumpad::OnClickBackBtn() {
  if (_selectIndex >= 0) Key(_fields[_selectIndex].Back());
}

void UIPrivateShopNumpad::OnClickMaxBtn() {
  if (_selectIndex >= 0) Key(_fields[_selectIndex].Max());
}

void UIPrivateShopNumpad::Redraw() {
  for (int i = 0; i < kFieldCount; ++i) _keypad.WriteValue(i, CompositeFormat::Format("{0:n0}", {_fields[i].Value()}));
  _itemTotalCount = _fields[kCountField].Value();
  _itemEachPrice = _fields[kPriceField].Value();
  const std::int64_t total = NumberPadValue::Total(_itemTotalCount, _itemEachPrice);
  UiParts::SetText(_totalText.Get(), CompositeFormat::Format("{0:n0}", {total}));
  UiParts::SetText(_averageText.Get(), _averageItemPriceText);
  if (_numpadMode != NumpadMode::Purchase) return;
  const NumberPadValue& selected = _fields[_selectIndex < 0 ? kCountField : _selectIndex];
  _isPurchasePossible = MirelPlayer::GetMoney(MoneyType::Gold) >= total &&
                        (selected.MaxValue() == 0 || selected.MaxValue() >= _itemTotalCount);
  if (engine::Text* label = _totalText.Get()) label->SetColor(_isPurchasePossible ? kPossible : kImpossible);
  ShopUiParts::Interactable(_keypad.applyButton.Get(), _isPurchasePossible && _itemTotalCount != 0);
}

void UIPrivateShopNumpad::Notice(const char* key) { UIFrameworkFace::Get().ShowNoticePopup(StringsFace::Text(key)); }

void UIPrivateShopNumpad::OnClickApplyBtn() {
  if (_fields[kPriceField].Value() == 0) return Notice("privateStore_ui_42");
  if (_fields[kCountField].Value() == 0) return Notice("privateStore_ui_41");
  if (FinishEvent finish = _onFinishEvent) finish(_fields[kCountField].Value(), _fields[kPriceField].Value(), 0);
}

void UIPrivateShopNumpad::OnClickCancelBtn() {
  if (std::function<void()> close = _onCloseEvent) close();
  Hide();
}

void UIPrivateShopNumpad::Hide() {
  if (_isHidden) return;
  _isHidden = true;
  ReleaseDefault();
}
