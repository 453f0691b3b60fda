/*
 * Runs the number pad window in which a player sets the count and price of an exchange listing,
 * either new or being edited. BuildTemplate creates the widgets, Awake reads the upper limit, and
 * SetData prepares the window for one item, running the one-time SetUp first. Key presses go
 * through Press to the pad's values, and Redraw then writes those values back to the labels and
 * decides whether apply is enabled. Apply and cancel hand the outcome to the callbacks given to
 * SetData.
 */
#include "features/exchange/sell/UIExchangeNumpad.h"

#include <algorithm>

#include "core/MirelPlayer.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBase.h"
#include "features/exchange/sell/ExchangePrices.h"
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

constexpr engine::Color kNormal = UITheme::kText;
constexpr engine::Color kWarning = UITheme::kWarning;
constexpr engine::Vector2 kCentre{0.5f, 0.5f};

}  // namespace

void UIExchangeNumpad::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  auto* pad = root.AddComponent<UIExchangeNumpad>();
  engine::Transform* t = UiParts::Rect(root.transform(), "window", {700, 640})->transform();
  ShopNumpadTemplate::Build(root.transform(), t);
  // The keypad looks its widgets up under the root, so this must follow the template build that
  // creates them.
  pad->_keypad.Find(root.transform(), ShopNumpadTemplate::Layout());
  // The item and its price each above the fields, the fee and the notes
  // between the keys and the bottom buttons.
  pad->_icon = engine::RectLayout::At(kCentre, {-290, 265}, {90, 90}).Place(UiParts::Rect(t, "icon", {90, 90}));
  pad->_itemNameText =
      engine::RectLayout::At(kCentre, {30, 290}, {400, 40}).Place(UiParts::Label(t, "itemName", {400, 40}));
  pad->_itemNameText->SetSupportRichText(true);
  pad->_eachPriceTitle =
      engine::RectLayout::At(kCentre, {-60, 240}, {160, 40}).Place(UiParts::Label(t, "eachPriceTitle", {160, 40}));
  pad->_eachPriceText =
      engine::RectLayout::At(kCentre, {110, 240}, {200, 40}).Place(UiParts::Label(t, "eachPrice", {200, 40}));
  pad->_eachPriceIcon = engine::RectLayout::At(kCentre, {225, 240}, {32, 32})
                            .Place(UiParts::Rect(t, "eachPriceIcon", {32, 32}))
                            ->AddComponent<engine::Image>();
  // The fee's title and amount share this parent, so SetData can show or hide both by switching
  // one object.
  engine::SceneObject* fee = engine::RectLayout::At(kCentre, {0, -150}, {400, 40}).Place(UiParts::Rect(t, "feeBlock", {300, 40}));
  pad->_feeBlock = fee;
  pad->_feeTitle =
      engine::RectLayout::At({0, 0.5f}, {0, 0}, {160, 40}).Place(UiParts::Label(fee->transform(), "feeTitle", {160, 40}));
  pad->_feeText =
      engine::RectLayout::At({1, 0.5f}, {0, 0}, {200, 40}).Place(UiParts::Label(fee->transform(), "fee", {200, 40}));
  pad->_descText1 = engine::RectLayout::At(kCentre, {0, -185}, {600, 24}).Place(UiParts::Label(t, "desc1", {600, 30}));
  pad->_descText2 = engine::RectLayout::At(kCentre, {0, -210}, {600, 24}).Place(UiParts::Label(t, "desc2", {600, 30}));
  pad->_descText3 = engine::RectLayout::At(kCentre, {0, -235}, {600, 24}).Place(UiParts::Label(t, "desc3", {600, 30}));
}

UIExchangeNumpad::UIExchangeNumpad() = default;
UIExchangeNumpad::~UIExchangeNumpad() = default;

void UIExchangeNumpad::Awake() {
  // The window registers with its canvas first.
  KVUI::UITemplateBehaviour<UIExchangeNumpad>::Awake();
  const std::int64_t max = GameSystemValueData::GetValueByKeystring(NullableString("PrivateStore_single_price_max"));
  // A missing or non-positive system value would leave no usable limit, so the fallback replaces
  // it. SetUp copies MAX into the fields once, which means Awake has to run before the first
  // SetData.
  MAX = max < 1 ? NumberPadValue::kFallbackMax : max;
}

// Does the work that doesn't depend on the item: limits, key wiring and fixed captions. The flag
// makes repeated SetData calls skip it, so the fee, minimum price and rate shown stay those read
// the first time.
void UIExchangeNumpad::SetUp() {
  if (_isSetUp) return;
  _isSetUp = true;
  _sellPriceItemKey = ExchangePrices::CurrencyKey();
  if (engine::Image* icon = _eachPriceIcon.Get()) icon->SetSprite(ExchangePrices::CurrencyIcon(_sellPriceItemKey));
  if (engine::SceneObject* icon = _icon.Get()) ItemsFace::Get().SetInvenItemToggleInteractable(*icon, false);
  // A negative fee counts as free, and the minimum price is at least 1, so a price of 0 can't be
  // registered.
  _registFee = std::max(GameSystemValueData::GetValueById(kFeeSystemValue), 0);
  _minPrice = std::max(GameSystemValueData::GetValueById(kMinPriceSystemValue), 1);
  _pad.Field(kCountField) = NumberPadValue(1, 1, MAX, MAX);
  _pad.Field(kPriceField) = NumberPadValue(_minPrice, _minPrice, MAX, MAX);
  for (int i = 0; i < _pad.FieldCount(); ++i) _pad.Field(i).SetBelowMin(NumberPadValue::BelowMin::Stop);
  // The handlers hold a reference that is resolved again at each call instead of a bare pointer,
  // and they do nothing once it yields no window.
  const engine::Ref<UIExchangeNumpad> self(this);
  // Wraps a member function without arguments into a handler that makes this check before calling
  // it.
  auto on = [self](void (UIExchangeNumpad::*call)()) {
    return [self, call] {
      if (UIExchangeNumpad* pad = self.Get()) (pad->*call)();
    };
  };
  NumberPad::Handlers keys;
  keys.press = [self](NumberPad::Press press) { if (UIExchangeNumpad* pad = self.Get()) pad->Press(press); };
  keys.apply = on(&UIExchangeNumpad::OnClickApplyBtn);
  keys.cancel = on(&UIExchangeNumpad::OnClickCancelBtn);
  _keypad.Wire(keys, [self](int i) { if (UIExchangeNumpad* pad = self.Get()) pad->OnClickInputField(i); });
  for (int i = 0; i < ShopNumpadTemplate::kFieldCount; ++i) _keypad.WriteValue(i, std::to_string(_pad.Field(i).Value()));
  UiParts::SetText(UiParts::CaptionOf(_keypad.keys.cancel.Get()), StringsFace::Text("popUp_btn_cancel"));
  UiParts::SetText(UiParts::CaptionOf(_keypad.keys.apply.Get()), StringsFace::Text("privateStore_ui_60"));
  _keypad.WriteTitle(kCountField, StringsFace::Text("privateStore_ui_15"));
  _keypad.WriteTitle(kPriceField, StringsFace::Text("exchange_sale_price"));
  UiParts::SetText(_feeTitle.Get(), StringsFace::Text("exchange_register_fee"));
  UiParts::SetText(_eachPriceTitle.Get(), StringsFace::Text("privateStore_ui_16"));
  _commissionRate = ShopCommission::Rate();
  // The rate is a fraction and the text takes a percentage: 0.05 is passed as 5.
  UiParts::SetText(_descText1.Get(), CompositeFormat::Format(StringsFace::Text("exchange_sale_fee_percent_desc"),
                                                             {_commissionRate * 100.0}));
  UiParts::SetText(_descText2.Get(),
                   CompositeFormat::Format(StringsFace::Text("exchange_sale_min_price_desc"), {_minPrice}));
  UiParts::SetText(_descText3.Get(), StringsFace::Text("exchange_sale_ready_time_desc"));
  Select(kCountField);
  sceneObject()->transform()->SetAsLastSibling();
}

// Can be called again for another item: mode, item, limits, price and callbacks are all replaced.
// Without an item the name is empty, the count is treated as 0 and the icon keeps what it showed.
void UIExchangeNumpad::SetData(Mode mode, std::shared_ptr<KVNFCopyClass::InvenItem> invenItem,
                               std::int64_t /*defaultQuantity*/, FinishEvent onFinishEvent,
                               std::function<void()> onCloseEvent) {
  SetUp();
  _mode = mode;
  _invenItem = std::move(invenItem);
  const bool regist = mode == Mode::Regist;
  const std::int64_t count = _invenItem ? _invenItem->Count() : 0;
  const std::int64_t equipped = _invenItem ? _invenItem->record().equipped_count() : 0;
  UiParts::SetText(_itemNameText.Get(), _invenItem ? ShopItemText::Name(_invenItem->Key()) : std::string());
  UiParts::Show(_feeBlock.Get(), regist);
  NumberKeypad::Field& countField = _keypad.fields[kCountField];
  // The count can be changed only while registering; an edit leaves these controls disabled.
  UiParts::SetInteractable(countField.plus.Get(), regist);
  UiParts::SetInteractable(countField.minus.Get(), regist);
  // Selecting the count field by click also needs more than one item. Equipped pieces can't be
  // listed, so 5 items with 2 equipped give a maximum of 3 below.
  UiParts::SetInteractable(countField.button.Get(), regist && count > 1);
  // At least 1: a field maximum of 0 would mean no limit.
  _pad.Field(kCountField).SetMax(count == 0 ? MAX : std::max<std::int64_t>(count - equipped, 1));
  // Clears any selection left from the previous use, so that the price field is chosen afresh.
  _pad.Deselect();
  Select(kPriceField);
  // An edit starts from the listing's current price, a registration from the minimum price.
  _pad.Field(kPriceField).SetValue(!regist && _invenItem ? _invenItem->record().price() : _minPrice);
  // Drops a warning colour left over from the previous item.
  if (engine::TextBase* price = _keypad.fields[kPriceField].value.Get()) price->SetColor(kNormal);
  _onFinishEvent = std::move(onFinishEvent);
  _onCloseEvent = std::move(onCloseEvent);
  if (engine::SceneObject* icon = _icon.Get(); icon && _invenItem) {
    ItemsFace::Get().SetInvenItemData(*icon, *_invenItem, InvenItemIconPreset::ExchangeItem, false, false);
    ItemsFace::Get().SetInvenItemUseTooltip(*icon, true);
  }
  // Comes last because it reads the mode, the fields' values and the selection set above.
  Redraw();
}

void UIExchangeNumpad::OnClickInputField(int index) {
  if (index != _pad.Selected()) Select(index);
}

void UIExchangeNumpad::Select(int index) {
  // The highlight moves only if the pad accepts the selection, which keeps the display and the
  // pad's own state in step.
  if (_pad.Select(index)) _keypad.ShowSelection(index);
}

void UIExchangeNumpad::Press(NumberPad::Press press) {
  // The labels and the apply button are refreshed only when the pad reports that the key had an
  // effect.
  if (_pad.Run(press)) Redraw();
}

// These handlers build the same press values that the wired keys deliver, so both routes share one
// path. Digit and Add carry an argument: the digit itself, or the index of the add key.
void UIExchangeNumpad::OnClickDigit(int digit) { Press({NumberPad::Key::Digit, digit}); }
void UIExchangeNumpad::OnClickAdd(int index) { Press({NumberPad::Key::Add, index}); }
void UIExchangeNumpad::OnClickPlusBtn() { Press({NumberPad::Key::Plus}); }
void UIExchangeNumpad::OnClickMinusBtn() { Press({NumberPad::Key::Minus}); }
void UIExchangeNumpad::OnClickClearBtn() { Press({NumberPad::Key::Clear}); }
void UIExchangeNumpad::OnClickBackBtn() { Press({NumberPad::Key::Back}); }
void UIExchangeNumpad::OnClickMaxBtn() { Press({NumberPad::Key::Max}); }

bool UIExchangeNumpad::IsApplyEnabled() const {
  const engine::Button* apply = _keypad.keys.apply.Get();
  // The button's own state is the single record of whether applying is allowed; a missing button
  // counts as disabled.
  return apply && apply->interactable();
}

void UIExchangeNumpad::SetApplyButtonState(bool isActive) {
  UiParts::SetInteractable(_keypad.keys.apply.Get(), isActive);
}

void UIExchangeNumpad::Redraw() {
  const std::int64_t count = _pad.Field(kCountField).Value();
  const std::int64_t price = _pad.Field(kPriceField).Value();
  for (int i = 0; i < ShopNumpadTemplate::kFieldCount; ++i) _keypad.WriteValue(i, CompositeFormat::Format("{0:n0}", {_pad.Field(i).Value()}));
  // The price is recoloured only while its field is selected. With a minimum of 100, typing 5
  // shows the warning colour until the value reaches 100.
  if (engine::TextBase* label = _keypad.fields[kPriceField].value.Get(); label && _pad.Selected() == kPriceField)
    label->SetColor(price < _minPrice ? kWarning : kNormal);
  // Changing either field changes the each price, so it is worked out again here, capped at MAX.
  UiParts::SetText(_eachPriceText.Get(), ExchangePrices::EachPriceText(price, count, MAX));
  UiParts::SetText(_feeText.Get(), CompositeFormat::Format("{0:N0}", {_registFee}));
  // Editing hides the fee block, so the checks below, on gold for the fee and on the minimum
  // price, apply to registration alone.
  if (_mode == Mode::Edit) return SetApplyButtonState(true);
  // Gold equal to the fee is enough. With too little, the fee turns to the warning colour and
  // apply is disabled, whatever the price.
  const bool goldEnough = MirelPlayer::GetMoney(MoneyType::Gold) >= _registFee;
  if (engine::Text* fee = _feeText.Get()) fee->SetColor(goldEnough ? kNormal : kWarning);
  SetApplyButtonState(goldEnough && price >= _minPrice);
}

void UIExchangeNumpad::OnClickApplyBtn() {
  const std::int64_t count = _pad.Field(kCountField).Value();
  const std::int64_t price = _pad.Field(kPriceField).Value();
  // A zero in either field shows a notice and leaves the window open with its values. If both are
  // zero, the price's message is the one shown.
  if (count == 0 || price == 0) {
    UIFrameworkFace::Get().ShowNoticePopup(StringsFace::Text(price == 0 ? "privateStore_ui_42" : "privateStore_ui_41"));
    return;
  }
  // Calls a local copy, so the running callback stays alive even if it calls SetData and replaces
  // the member. The window isn't hidden here; that is left to the callback.
  if (FinishEvent finish = _onFinishEvent) finish(_invenItem, count, price);
}

void UIExchangeNumpad::OnClickCancelBtn() {
  // The close callback runs before the window is released, again from a local copy. Cancelling
  // passes on no values.
  if (std::function<void()> close = _onCloseEvent) close();
  Hide();
}

void UIExchangeNumpad::Hide() {
  // The window is released once; further calls, such as a close callback that hides the window
  // before cancel does, return here.
  if (_isHidden) return;
  _isHidden = true;
  ReleaseDefault();
}
