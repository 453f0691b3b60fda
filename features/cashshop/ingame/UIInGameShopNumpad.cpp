/*
 * Builds the keypad's objects and keeps one quantity for one good. SetData stores the good, its
 * server details and two callbacks, then RefreshState turns the purchase limit, the good's state
 * and the owned currency into the range of the pad's single field. A key press changes that field
 * and SetShowText redraws the amount, the total, its colours and the buy button from it. OnBuy
 * passes the quantity to the finish callback, OnCancel runs the close callback, and Hide drops
 * both. The wiring in Init needs the keys that BuildTemplate finds as its last step.
 */
#include "features/cashshop/ingame/UIInGameShopNumpad.h"

#include <string>
#include <utility>

#include "core/MirelPlayer.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameShopItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ingame/InGameShopGoodDisplay.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"

namespace {
// The total's text and outline colours: allowed, then refused.
const engine::Color PriceMainColors[2] = {{1, 1, 1, 1}, {204 / 255.0f, 19 / 255.0f, 19 / 255.0f, 1}};
const engine::Color PriceOutlineColors[2] = {{0, 0, 0, 70 / 255.0f}, {1, 1, 1, 50 / 255.0f}};

}  // namespace

// BuildTemplate names its objects from this layout and the keypad finds them by it, so a name
// changed here changes in both places.
NumberKeypad::Layout UIInGameShopNumpad::KeypadLayout() {
  // The amount is the one field: always selected, its plus and minus always shown.
  return {.digits = NumberKeypad::Numbered("Digit", kDigitCount),
          .adds = NumberKeypad::Numbered("Add", kAddCount),
          .clear = "ClearButton",
          .back = "BackButton",
          .max = "MaxButton",
          .apply = "BuyButton",
          .cancel = "CancelButton",
          .closes = {"Background", "CloseButton"},
          .fields = {"Amount"},
          .fieldParts = {.selectMark = "", .plus = "PlusBtn", .minus = "MinusBtn", .title = "", .value = ""}};
}

void UIInGameShopNumpad::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  auto* pad = root.AddComponent<UIInGameShopNumpad>();
  const NumberKeypad::Layout layout = KeypadLayout();
  const engine::Color shade = UITheme::SlatePanel(UITheme::kButtonShade);
  // Makes a captioned button; a caller that wants to write on it passes a pointer that receives
  // the label.
  const auto key = [&shade](engine::Transform* parent, const std::string& name, engine::Vector2 size,
                            engine::Vector2 at, engine::RichTextLabel** caption = nullptr) {
    return UiParts::CaptionButton(parent, name, size, at, shade, "Text", UITheme::kFontSmall, caption);
  };
  engine::Image* dim =
      UiParts::Panel(root.transform(), layout.closes[0], {1280, 720}, {0, 0}, UITheme::SlatePanel(0.02f));
  // The dimmed backdrop is one of the layout's closing objects, so it needs a button for a click
  // on it to cancel.
  dim->sceneObject()->AddComponent<engine::Button>();
  engine::Transform* w =
      UiParts::Panel(root.transform(), "Window", {640, 520}, {0, 0}, UITheme::SlatePanel(0.18f))->transform();
  key(w, layout.closes[1], {44, 44}, {295, 235});
  pad->targetIcon = UiParts::Rect(w, "TargetItem", {80, 80}, {-250, 180});
  pad->itemName = UiParts::RichLabel(w, "ItemName", {420, 40}, {40, 200}, 24);
  pad->ownedCount = UiParts::RichLabel(w, "OwnedCount", {420, 30}, {40, 165}, 18);
  // The plus and minus buttons hang under this object, not under the window, because they are
  // parts of the field it stands for.
  engine::Transform* amount = UiParts::Rect(w, layout.fields[0], {560, 50}, {0, 110})->transform();
  pad->amountCaption = UiParts::RichLabel(amount, "Caption", {160, 44}, {-200, 0}, UITheme::kFontSmall);
  pad->amountLabel = UiParts::RichLabel(amount, "Value", {200, 44}, {0, 0}, 26);
  key(amount, layout.fieldParts.minus, {50, 44}, {-130, 0});
  key(amount, layout.fieldParts.plus, {50, 44}, {130, 0});
  pad->priceCaption = UiParts::RichLabel(w, "PriceCaption", {160, 30}, {-200, 60}, UITheme::kFontSmall);
  pad->priceLabel = UiParts::RichLabel(w, "Price", {200, 30}, {0, 60}, UITheme::kFontSmall);
  pad->totalCaption = UiParts::RichLabel(w, "TotalCaption", {160, 30}, {-200, 25}, UITheme::kFontSmall);
  pad->totalLabel = UiParts::RichLabel(w, "Total", {200, 30}, {0, 25}, 22);
  pad->totalLabel->sceneObject()->AddComponent<engine::Outline>();
  // The two heights are those of the unit price and total lines, which puts one currency icon
  // beside each.
  for (const auto& [name, y] : {std::pair{"PriceCurrency", 60.0f}, std::pair{"TotalCurrency", 25.0f}}) {
    pad->currencyImages.emplace_back(UiParts::Panel(w, name, {28, 28}, {120, y}, engine::Color::White()));
  }
  // Digits stand in two rows of five: 7 is column 2 of row 1, so x = -240 + 160 = -80 and y = -40
  // - 60 = -100.
  for (int i = 0; i < kDigitCount; ++i) {
    const float x = -240.0f + static_cast<float>(i % 5) * 80.0f;
    const float y = -40.0f - static_cast<float>(i / 5) * 60.0f;
    key(w, layout.digits[static_cast<std::size_t>(i)], {70, 50}, {x, y});
  }
  // The add keys are 90 apart, at -240, -150 and -60; the clear, back and max keys continue the
  // same line at 30, 120 and 210.
  for (int i = 0; i < kAddCount; ++i)
    key(w, layout.adds[static_cast<std::size_t>(i)], {80, 50}, {-240.0f + static_cast<float>(i) * 90.0f, -160});
  // One variable receives the label of several keys in turn, so it has to be used before the next
  // key overwrites it.
  engine::RichTextLabel* caption = nullptr;
  key(w, layout.clear, {80, 50}, {30, -160}, &caption);
  UiParts::SetText(caption, "C");
  key(w, layout.back, {80, 50}, {120, -160}, &caption);
  UiParts::SetText(caption, "<");
  key(w, layout.max, {80, 50}, {210, -160}, &caption);
  UiParts::SetText(caption, "MAX");
  key(w, layout.cancel, {200, 50}, {-120, -225}, &caption);
  pad->cancelCaption = caption;
  key(w, layout.apply, {200, 50}, {120, -225}, &caption);
  pad->buyCaption = caption;
  // Comes last because the search needs the finished tree; Init does nothing until the apply key
  // is found.
  pad->keypad.Find(root.transform(), layout);
}

// Runs from Awake and again from SetData. A call before the template is complete leaves isInit_
// false so that a later one can still wire the keys; after that the flag keeps the handlers from
// being wired twice.
void UIInGameShopNumpad::Init() {
  if (isInit_ || !keypad.keys.apply) return;
  isInit_ = true;
  // The handlers test this reference before use, so a key event that comes after the numpad is
  // gone does nothing.
  const engine::Ref<UIInGameShopNumpad> self(this);
  NumberPad::Handlers handlers;
  handlers.press = [self](NumberPad::Press press) { if (self) self->Press(press); };
  handlers.apply = [self] { if (self) self->OnBuy(); };
  handlers.cancel = [self] { if (self) self->OnCancel(); };
  keypad.Wire(handlers, nullptr);
  UiParts::SetText(amountCaption.Get(), StringsFace::Text("privateStore_ui_61"));
  UiParts::SetText(cancelCaption.Get(), StringsFace::Text("privateStore_ui_12"));
  UiParts::SetText(buyCaption.Get(), StringsFace::Text("shop_btn_buy"));
  UiParts::SetText(priceCaption.Get(), StringsFace::Text("privateStore_ui_16"));
  UiParts::SetText(totalCaption.Get(), StringsFace::Text("privateStore_ui_17"));
}

// Without a good it returns before changing any state, so the good and callbacks set before stay
// in place. The price and details are stored before RefreshState, which computes the range from
// them.
void UIInGameShopNumpad::SetData(std::shared_ptr<GameShopItemData> shopItemData,
                                 std::shared_ptr<KVNFCopyClass::InvenItem> invenItem,
                                 const KVNF::Shop_item& shopItemDetailInfo,
                                 std::function<void(std::int64_t)> onFinishEvent, std::function<void()> onCloseEvent) {
  Init();
  if (!shopItemData) return;
  shopItemData_ = std::move(shopItemData);
  detail_ = shopItemDetailInfo;
  invenItem_ = std::move(invenItem);
  itemData_ = GameItemData::Find(shopItemData_->coinType);
  price_ = shopItemData_->coin;
  SetCurrencyImages();
  onFinishEvent_ = std::move(onFinishEvent);
  onCloseEvent_ = std::move(onCloseEvent);
  sceneObject()->SetActive(true);
  RefreshState();
}

// Reads the player's holdings at each call, so a change in currency shows in the next redraw
// without being passed in.
std::int64_t UIInGameShopNumpad::Owned() const {
  return shopItemData_ ? MirelPlayer::GetHaveCommonItem(shopItemData_->coinType) : 0;
}

// With 15 owned and a price of 10 this gives 1. It looks at the currency alone; the purchase limit
// joins it in RefreshState.
std::int64_t UIInGameShopNumpad::GetBuyMaxCount() const { return InGameShopQuantity::Affordable(Owned(), price_); }

// The range is set before the texts because the colour and the buy button depend on it. With a
// limit of 3, 1 already bought and currency for 100, max gives 2.
void UIInGameShopNumpad::RefreshState() {
  if (!shopItemData_) return;
  InGameShopQuantity::SetRange(pad_.Field(0), detail_.status(), shopItemData_->buyNum, detail_.cur_buy_num(),
                               GetBuyMaxCount());
  ShowItem();
  SetShowText();
}

void UIInGameShopNumpad::ShowItem() {
  // Hidden first, so a good whose item shows no stored count does not keep the line of the good
  // before it.
  UiParts::Show(ownedCount ? ownedCount->sceneObject() : nullptr, false);
  const GameShopItemData& good = *shopItemData_;
  const std::string type = good.rewardType.str();
  // A random good has no single item to show, so it gets a name and leaves before the icon and the
  // owned count are touched.
  if (type == "random") {
    UiParts::SetText(itemName.Get(), InGameShopGoodDisplay::RandomName(good));
    return;
  }
  const std::shared_ptr<const GameItemData> item =
      InGameShopGoodDisplay::ShowReward(targetIcon.Get(), good, invenItem_.get());
  if (!item) return;
  if (item->display_inven_storage_count == 1 && ownedCount) {
    ItemsFace& items = ItemsFace::Get();
    const std::int64_t held = items.GetHaveInvenItemCount(item->Key);
    const std::int64_t total = items.GetHaveInvenItemTotalCount(item->Key);
    // The total covers both places, so the difference is what lies in storage: 12 in total with 5
    // held gives 7 stored, and the text receives 12 and 7. A total below the held count gives 0
    // stored, not a negative number.
    const std::int64_t stored = total > held ? total - held : 0;
    UiParts::SetText(ownedCount.Get(),
                     UiParts::Format(StringsFace::Text("display_inven_storage_count"), {held + stored, stored}));
    UiParts::Show(ownedCount->sceneObject(), true);
  }
  UiParts::SetText(itemName.Get(), InGameShopGoodDisplay::ItemName(*item, good.rewardCount));
}

bool UIInGameShopNumpad::IsOver() const { return InGameShopQuantity::IsOver(Range(), Owned(), price_); }

// Redraws from the current quantity and works out the refusal once, so the total's colour, its
// outline and the buy button agree.
void UIInGameShopNumpad::SetShowText() {
  const bool over = IsOver();
  const std::int64_t value = Quantity();
  UiParts::SetText(amountLabel.Get(), std::to_string(value));
  UiParts::SetText(priceLabel.Get(), CompositeFormat::Format("{0:n0}", {price_}));
  UiParts::SetText(totalLabel.Get(), CompositeFormat::Format("{0:n0}", {InGameShopQuantity::Total(value, price_)}));
  if (totalLabel) {
    totalLabel->SetColor(PriceMainColors[over ? 1 : 0]);
    if (auto* outline = totalLabel->sceneObject()->GetComponent<engine::Outline>())
      outline->SetEffectColor(PriceOutlineColors[over ? 1 : 0]);
  }
  // Zero is not over the range, yet there is nothing to buy, so it is refused separately and a
  // newly opened numpad starts with the button off.
  UiParts::SetInteractable(keypad.keys.apply.Get(), !over && value != 0);
}

// The path shared by the wired keys and the public key methods below; the redraw has to follow the
// change because the pad itself draws nothing here.
void UIInGameShopNumpad::Press(NumberPad::Press press) {
  pad_.Run(press);
  SetShowText();
}

void UIInGameShopNumpad::SetQuantity(int digit) { Press({NumberPad::Key::Digit, digit}); }
void UIInGameShopNumpad::OnPlus() { Press({NumberPad::Key::Plus}); }
void UIInGameShopNumpad::OnMinus() { Press({NumberPad::Key::Minus}); }
void UIInGameShopNumpad::OnClear() { Press({NumberPad::Key::Clear}); }
void UIInGameShopNumpad::OnBack() { Press({NumberPad::Key::Back}); }
void UIInGameShopNumpad::OnMax() { Press({NumberPad::Key::Max}); }

// Takes an amount, not the index of an add key, so it goes to the field directly and has to redraw
// by itself.
void UIInGameShopNumpad::SetAddQuantity(std::int64_t amount) {
  pad_.Field(0).Add(amount);
  SetShowText();
}

// Without a finish callback there is nobody to take the quantity, so the numpad just closes.
// Otherwise it runs a local copy: Hide clears the member, and that would destroy the function
// while it is still running.
void UIInGameShopNumpad::OnBuy() {
  if (!onFinishEvent_) {
    Hide();
    return;
  }
  // The caller hides the numpad; the callback may do so at once.
  const std::function<void(std::int64_t)> finish = onFinishEvent_;
  finish(Quantity());
}

// The callback is taken out and the member cleared before the call, so a callback that cancels or
// hides again cannot run it twice. The explicit clear is needed because a moved-from function has
// no specified content.
void UIInGameShopNumpad::OnCancel() {
  const std::function<void()> close = std::move(onCloseEvent_);
  onCloseEvent_ = nullptr;
  if (close) close();
  Hide();
}

// A currency without item data releases the icons, so those of the good before do not stay beside
// the new price.
void UIInGameShopNumpad::SetCurrencyImages() {
  if (!itemData_) {
    ReleaseCurrencyImages();
    return;
  }
  InGameShopGoodDisplay::ShowCurrencyIcons(currencyImages, *itemData_);
}

void UIInGameShopNumpad::ReleaseCurrencyImages() { InGameShopGoodDisplay::ReleaseCurrencyIcons(currencyImages); }

// Dropping the callbacks also frees what they captured. The default instance is given back; a
// numpad created in another way is just switched off and can be opened again with SetData.
void UIInGameShopNumpad::Hide() {
  ReleaseCurrencyImages();
  onFinishEvent_ = nullptr;
  onCloseEvent_ = nullptr;
  if (GetDefault() == this) {
    ReleaseDefault();
  } else {
    sceneObject()->SetActive(false);
  }
}
