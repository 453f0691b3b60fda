/*
 * Runs the number pad on which a player enters count and price, either to list an item for sale or
 * to buy a listed one. Awake sets the field limits, SetData prepares the pad for one item and
 * mode, and key presses change the NumberPadValue fields held by _pad. After a change Redraw
 * copies the fields to the screen, works out the total and, when buying, decides whether apply is
 * allowed. Apply reports the numbers through the finish callback and leaves the pad open; cancel
 * runs the close callback and then hides the pad.
 */
#include "features/exchange/shop/UIPrivateShopNumpad.h"

#include <algorithm>
#include <cmath>

#include "core/MirelPlayer.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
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
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"

namespace {

// Colours of the total when buying: the first if the purchase can go ahead, the second if gold or
// the listed count falls short.
constexpr engine::Color kPossible = UITheme::kText;
constexpr engine::Color kImpossible = UITheme::kWarning;
constexpr engine::Vector2 kCentre{0.5f, 0.5f};

}  // namespace

void UIPrivateShopNumpad::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  auto* pad = root.AddComponent<UIPrivateShopNumpad>();
  engine::Transform* t = UiParts::Rect(root.transform(), "window", {700, 640})->transform();
  ShopNumpadTemplate::Build(root.transform(), t);
  // Finds the keys and fields by the template's layout, so it has to follow the template's Build.
  pad->_keypad.Find(root.transform(), ShopNumpadTemplate::Layout());
  // The item and the commission above the fields, the average and total
  // prices and the owned count between the keys and the bottom buttons.
  pad->_icon = engine::RectLayout::At(kCentre, {-290, 265}, {90, 90}).Place(UiParts::Rect(t, "icon", {90, 90}));
  pad->_itemNameText =
      engine::RectLayout::At(kCentre, {30, 290}, {400, 40}).Place(UiParts::Label(t, "itemName", {400, 40}));
  pad->_itemNameText->SetSupportRichText(true);
  pad->_commissionText =
      engine::RectLayout::At(kCentre, {30, 245}, {400, 40}).Place(UiParts::Label(t, "commission", {400, 40}));
  pad->_averageTitleText =
      engine::RectLayout::At(kCentre, {-150, -150}, {200, 36}).Place(UiParts::Label(t, "averageTitle", {200, 40}));
  pad->_averageText =
      engine::RectLayout::At(kCentre, {90, -150}, {200, 36}).Place(UiParts::Label(t, "averageText", {200, 40}));
  // The icon is a child of the average text, anchored to its right edge, so it moves and hides
  // along with that text.
  pad->_averageIcon = engine::RectLayout::At({1, 0.5f}, {0, 0}, {30, 30})
                          .Place(UiParts::Rect(pad->_averageText->transform(), "IconImage", {30, 30}));
  pad->_totalTitleText =
      engine::RectLayout::At(kCentre, {-150, -190}, {200, 36}).Place(UiParts::Label(t, "totalTitle", {200, 40}));
  pad->_totalText = engine::RectLayout::At(kCentre, {90, -190}, {200, 36}).Place(UiParts::Label(t, "totalText", {200, 40}));
  pad->_ownedCountText =
      engine::RectLayout::At(kCentre, {0, -230}, {400, 36}).Place(UiParts::Label(t, "ownedCount", {400, 40}));
}

UIPrivateShopNumpad::UIPrivateShopNumpad() = default;
UIPrivateShopNumpad::~UIPrivateShopNumpad() = default;

void UIPrivateShopNumpad::Awake() {
  // The window registers with its canvas first.
  KVUI::UITemplateBehaviour<UIPrivateShopNumpad>::Awake();
  const std::int64_t max = GameSystemValueData::GetValueByKeystring(NullableString(kMaxKey));
  // A setting below 1 is replaced by the fallback, because a ceiling of 0 would mean no limit.
  MAX = max < 1 ? NumberPadValue::kFallbackMax : max;
  // Both fields begin with MAX as their ceiling. SetData later narrows the count field to what the
  // item allows, while the price field keeps this one. SetUp prints the values, so they have to be
  // in place before it runs.
  _pad.Field(kCountField) = NumberPadValue(1, 1, MAX, MAX);
  _pad.Field(kPriceField) = NumberPadValue(0, 0, MAX, MAX);
}

void UIPrivateShopNumpad::SetUp() {
  // SetData calls this every time, but the keys may be wired only once, or one press would count
  // twice.
  if (_isSetUp) return;
  _isSetUp = true;
  const engine::Ref<UIPrivateShopNumpad> self(this);
  // Turns a member function into a callback that first checks through the Ref that the pad still
  // exists.
  auto on = [self](void (UIPrivateShopNumpad::*call)()) {
    return [self, call] {
      if (UIPrivateShopNumpad* pad = self.Get()) (pad->*call)();
    };
  };
  NumberPad::Handlers keys;
  keys.press = [self](NumberPad::Press press) { if (UIPrivateShopNumpad* pad = self.Get()) pad->Press(press); };
  keys.apply = on(&UIPrivateShopNumpad::OnClickApplyBtn);
  keys.cancel = on(&UIPrivateShopNumpad::OnClickCancelBtn);
  _keypad.Wire(keys, [self](int i) { if (UIPrivateShopNumpad* pad = self.Get()) pad->OnClickInputField(i); });
  for (int i = 0; i < kFieldCount; ++i) _keypad.WriteValue(i, std::to_string(_pad.Field(i).Value()));
  _commissionRate = ShopCommission::Rate();
  // The rate is a fraction and is shown as a percentage: 0.05 becomes 5.
  UiParts::SetText(_commissionText.Get(),
                   CompositeFormat::Format(StringsFace::Text("privateStore_ui_charge"), {_commissionRate * 100.0}));
  if (engine::SceneObject* icon = _icon.Get()) ItemsFace::Get().SetInvenItemToggleInteractable(*icon, false);
  Select(kCountField);
  sceneObject()->transform()->SetAsLastSibling();
}

// Order matters here: the count limit is set before any value, the selection decides which field
// takes the default, and ApplyMode prepares texts that Redraw prints.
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
  _pad.Field(kCountField).SetMax(count == 0 ? MAX : std::max<std::int64_t>(count - equipped, 1));
  _pad.Deselect();
  Select(numpadMode == NumpadMode::Sell ? kPriceField : kCountField);
  // The default goes to whichever field was just selected, so when selling defaultQuantity fills
  // the price and when buying it fills the count.
  _pad.Field(_pad.Selected()).SetValue(defaultQuantity);
  // A buyer pays the listed price, so it is copied from the item; ApplyMode locks the field
  // against changes.
  if (numpadMode == NumpadMode::Purchase && _invenItem) _pad.Field(kPriceField).SetValue(_invenItem->record().price());
  _onFinishEvent = std::move(onFinishEvent);
  _onCloseEvent = std::move(onCloseEvent);
  if (engine::SceneObject* icon = _icon.Get(); icon && _invenItem)
    ItemsFace::Get().SetInvenItemData(*icon, *_invenItem, InvenItemIconPreset::PrivateShop, false, false);
  ApplyMode();
  Redraw();
}

// Sets everything that depends on the mode but not on the typed numbers. It reads _invenItem and
// _averageItemPrice, so SetData stores those first.
void UIPrivateShopNumpad::ApplyMode() {
  const bool sell = _numpadMode == NumpadMode::Sell;
  UiParts::Show(_commissionText.Get(), sell);
  UiParts::SetText(UiParts::CaptionOf(_keypad.keys.cancel.Get()), StringsFace::Text("privateStore_ui_12"));
  UiParts::SetText(UiParts::CaptionOf(_keypad.keys.apply.Get()),
                   StringsFace::Text(sell ? "privateStore_ui_60" : "storeUI_buy"));
  UiParts::SetInteractable(_keypad.fields[kPriceField].button.Get(), sell);
  _keypad.WriteTitle(kCountField,
                   StringsFace::Text(sell ? "privateStore_ui_15" : "privateStore_ui_61"));
  _keypad.WriteTitle(kPriceField, StringsFace::Text("privateStore_ui_16"));
  UiParts::SetText(_averageTitleText.Get(), StringsFace::Text("privateStore_ui_28"));
  UiParts::SetText(_totalTitleText.Get(), StringsFace::Text("privateStore_ui_17"));
  const std::shared_ptr<const GameItemData> row = _invenItem ? _invenItem->itemData() : nullptr;
  // The owned count appears only when buying, and only for items whose data row asks for it.
  const bool owned = !sell && row && row->display_inven_storage_count == 1;
  UiParts::Show(_ownedCountText.Get(), owned);
  if (owned) {
    ItemsFace& items = ItemsFace::Get();
    const std::int64_t total = items.GetHaveInvenItemTotalCount(row->Key);
    const std::int64_t outside = items.GetHaveInvenItemCount(row->Key);
    // The second number is the part of the total not covered by the other count: 12 in total and 9
    // from GetHaveInvenItemCount give 3. It is held at 0 in case the second count is the larger
    // one.
    UiParts::SetText(_ownedCountText.Get(),
                     CompositeFormat::Format(StringsFace::Text("display_inven_storage_count"),
                                             {total, std::max<std::int64_t>(total - outside, 0)}));
  }
  // An average of 0 means there is no price to show, so a text replaces the number and the icon
  // beside it is hidden.
  if (_averageItemPrice != 0) {
    _averageItemPriceText = CompositeFormat::Format("{0:n0}", {_averageItemPrice});
  } else {
    _averageItemPriceText = StringsFace::Text("privateStore_ui_30");
  }
  UiParts::Show(_averageIcon.Get(), _averageItemPrice != 0);
}

void UIPrivateShopNumpad::OnClickInputField(int index) {
  if (index == _pad.Selected()) return;
  Select(index);
}

void UIPrivateShopNumpad::Select(int index) {
  // The highlight moves only when the pad accepts the new selection, which keeps the two in step.
  if (_pad.Select(index)) _keypad.ShowSelection(index);
}

void UIPrivateShopNumpad::Press(NumberPad::Press press) {
  // Digits take their own path because their limit depends on the mode. The other keys go through
  // the pad's own rules, and the screen is redrawn only when Run reports true.
  if (press.key == NumberPad::Key::Digit) return OnClickDigit(press.arg);
  if (_pad.Run(press)) Redraw();
}

// Buying, digits stop only at the pad's ceiling, even on the count field: a
// count above the listed one shows in red and apply refuses it. Selling has
// no such check before the server, so there digits stop at the held count.
void UIPrivateShopNumpad::OnClickDigit(int digit) {
  // With no field selected there is nowhere to put the digit.
  if (_pad.Selected() < 0) return;
  NumberPadValue& field = _pad.Field(_pad.Selected());
  if (_numpadMode != NumpadMode::Purchase) {
    if (field.Digit(digit)) Redraw();
    return;
  }
  const std::int64_t own = field.MaxValue();
  // Lifts the field's own limit for this one digit. With 5 pieces listed, typing 2 after 1 gives
  // 12 instead of being stopped at 5.
  field.SetMax(0);
  const bool changed = field.Digit(digit);
  // The limit has to be back before Redraw, which compares the count with it. Left at 0 it would
  // read as no limit, and 12 of 5 would pass as a valid purchase.
  field.SetMax(own);
  if (changed) Redraw();
}

// These handlers all go through Press, so a button and its key follow the same rules and redraw in
// the same way.
void UIPrivateShopNumpad::OnClickAdd(int index) { Press({NumberPad::Key::Add, index}); }
void UIPrivateShopNumpad::OnClickPlusBtn() { Press({NumberPad::Key::Plus}); }
void UIPrivateShopNumpad::OnClickMinusBtn() { Press({NumberPad::Key::Minus}); }
void UIPrivateShopNumpad::OnClickClearBtn() { Press({NumberPad::Key::Clear}); }
void UIPrivateShopNumpad::OnClickBackBtn() { Press({NumberPad::Key::Back}); }
void UIPrivateShopNumpad::OnClickMaxBtn() { Press({NumberPad::Key::Max}); }

void UIPrivateShopNumpad::Redraw() {
  for (int i = 0; i < kFieldCount; ++i) _keypad.WriteValue(i, CompositeFormat::Format("{0:n0}", {_pad.Field(i).Value()}));
  // Keeps the count and price that are on screen, so the total and the purchase check below work
  // from the same numbers.
  _itemTotalCount = _pad.Field(kCountField).Value();
  _itemEachPrice = _pad.Field(kPriceField).Value();
  const std::int64_t total = NumberPadValue::Total(_itemTotalCount, _itemEachPrice);
  UiParts::SetText(_totalText.Get(), CompositeFormat::Format("{0:n0}", {total}));
  UiParts::SetText(_averageText.Get(), _averageItemPriceText);
  // The check for gold and listed count applies to buyers only; when selling, the colour and the
  // apply key are left alone.
  if (_numpadMode != NumpadMode::Purchase) return;
  const NumberPadValue& selected = _pad.Field(_pad.Selected() < 0 ? kCountField : _pad.Selected());
  // Possible when the gold covers the total and the count stays within the limit, where 0 means no
  // limit. With 1000 gold and a price of 300, a count of 3 costs 900 and passes, while 4 costs
  // 1200 and turns the total to the warning colour.
  _isPurchasePossible = MirelPlayer::GetMoney(MoneyType::Gold) >= total &&
                        (selected.MaxValue() == 0 || selected.MaxValue() >= _itemTotalCount);
  if (engine::Text* label = _totalText.Get()) label->SetColor(_isPurchasePossible ? kPossible : kImpossible);
  // A count of 0 costs nothing and keeps the normal colour, so it needs its own test to disable
  // apply.
  UiParts::SetInteractable(_keypad.keys.apply.Get(), _isPurchasePossible && _itemTotalCount != 0);
}

void UIPrivateShopNumpad::Notice(const char* key) { UIFrameworkFace::Get().ShowNoticePopup(StringsFace::Text(key)); }

void UIPrivateShopNumpad::OnClickApplyBtn() {
  const std::int64_t count = _pad.Field(kCountField).Value();
  const std::int64_t price = _pad.Field(kPriceField).Value();
  // The price is tested first, so when both fields are 0 the player sees the price notice. Neither
  // notice closes the pad.
  if (price == 0) return Notice("privateStore_ui_42");
  if (count == 0) return Notice("privateStore_ui_41");
  // A copy of the callback is called, so it may hide the pad or replace the stored callback while
  // it runs.
  if (FinishEvent finish = _onFinishEvent) finish(count, price, 0);
}

// The owner is told first, while the pad still exists; hiding it releases the window.
void UIPrivateShopNumpad::OnClickCancelBtn() {
  if (std::function<void()> close = _onCloseEvent) close();
  Hide();
}

void UIPrivateShopNumpad::Hide() {
  // The owner's close callback may already have hidden the pad, so a second call has to do nothing
  // and the release happens once.
  if (_isHidden) return;
  _isHidden = true;
  ReleaseDefault();
}
