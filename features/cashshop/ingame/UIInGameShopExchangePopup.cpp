/*
 * Exchanges one item for another by buying a shop good several times over. SetData loads the good
 * and both item rows, and Refresh turns the held amount into the largest count and sets the slider
 * to 0. From then on the buttons move the slider, whose change event reaches OnSliderChanged,
 * which stores the count and redraws through ShowCount. Confirm sends that count through
 * InGameShopPurchase, and the answer leads back to Refresh.
 */
#include "features/cashshop/ingame/UIInGameShopExchangePopup.h"

#include <algorithm>
#include <limits>

#include "data/rows/GameItemData.h"
#include "data/rows/GameShopItemData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "features/cashshop/ingame/InGameShopPurchase.h"
#include "net/connector/records/shop.pb.h"
#include "services/ActorsFace.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

namespace {
constexpr const char* kUIInGameShopExchangePopupTag = "ingameshop";
}  // namespace

void UIInGameShopExchangePopup::BuildTemplate(engine::SceneObject& rootObject) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&rootObject)) rect->SetSizeDelta({1280, 720});
  auto* popup = rootObject.AddComponent<UIInGameShopExchangePopup>();
  engine::SceneObject* r = UiParts::Rect(rootObject.transform(), "Root", {1280, 720}, {0, 0});
  // The component sits on the outer object and only this child is shown or hidden, so hiding the
  // window does not switch off the popup's own object.
  popup->root = r;
  UiParts::Panel(r->transform(), "Background", {1280, 720}, {0, 0}, UITheme::SlatePanel(0.02f));
  engine::Transform* w =
      UiParts::Panel(r->transform(), "Window", {600, 440}, {0, 0}, UITheme::SlatePanel(0.18f))->transform();
  popup->title = UiParts::RichLabel(w, "Title", {500, 40}, {0, 190}, 26);
  popup->closeButton =
      UiParts::CaptionButton(w, "CloseButton", {44, 44}, {270, 190}, UITheme::SlatePanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontSmall);
  popup->description = UiParts::RichLabel(w, "Description", {540, 60}, {0, 130}, 18);
  popup->sourceIcon = UiParts::Rect(w, "SourceItem", {80, 80}, {-150, 50});
  popup->sourceName = UiParts::RichLabel(w, "SourceName", {200, 30}, {-150, -5}, 16);
  popup->targetIcon = UiParts::Rect(w, "TargetItem", {80, 80}, {150, 50});
  popup->targetName = UiParts::RichLabel(w, "TargetName", {200, 30}, {150, -5}, 16);
  popup->countCaption = UiParts::RichLabel(w, "CountCaption", {200, 30}, {-150, -45}, 16);
  popup->countLabel = UiParts::RichLabel(w, "Count", {200, 30}, {150, -45}, 18);
  engine::SceneObject* bar = UiParts::Panel(w, "Slider", {300, 24}, {0, -90}, UITheme::SlatePanel(0.3f))->sceneObject();
  popup->slider = bar->AddComponent<engine::Slider>();
  popup->minusButton =
      UiParts::CaptionButton(w, "MinusButton", {50, 40}, {-200, -90}, UITheme::SlatePanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontSmall);
  popup->plusButton =
      UiParts::CaptionButton(w, "PlusButton", {50, 40}, {200, -90}, UITheme::SlatePanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontSmall);
  popup->plusTenButton =
      UiParts::CaptionButton(w, "PlusTenButton", {60, 40}, {260, -90}, UITheme::SlatePanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontSmall);
  popup->maxButton =
      UiParts::CaptionButton(w, "MaxButton", {60, 40}, {260, -140}, UITheme::SlatePanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontSmall);
  // Both buttons below write their label here, so it has to be copied into its field before the
  // next call overwrites it.
  engine::RichTextLabel* caption = nullptr;
  popup->cancelButton = UiParts::CaptionButton(w, "CancelButton", {200, 50}, {-120, -180},
                                               UITheme::SlatePanel(UITheme::kButtonShade), "Text",
                                               UITheme::kFontSmall, &caption);
  popup->cancelCaption = caption;
  popup->confirmButton = UiParts::CaptionButton(w, "ConfirmButton", {200, 50}, {120, -180},
                                                UITheme::SlatePanel(UITheme::kButtonShade), "Text",
                                                UITheme::kFontSmall, &caption);
  popup->confirmCaption = caption;
}

void UIInGameShopExchangePopup::Init() {
  // SetData calls this each time; without the guard every new good would add the button listeners
  // again, and one click would act several times.
  if (isInit_) return;
  isInit_ = true;
  UiParts::Show(root.Get(), false);
  UiParts::SetText(confirmCaption.Get(), StringsFace::Text("popUp_btn_confirm"));
  UiParts::SetText(cancelCaption.Get(), StringsFace::Text("popUp_btn_cancel"));
  UiParts::SetText(title.Get(), StringsFace::Text("shop_exchange_title"));
  UiParts::SetText(countCaption.Get(), StringsFace::Text("comn_shop_exchange_count"));
  UiParts::SetText(description.Get(), {});
  UiParts::SetText(countLabel.Get(), "0/0");
  // The listeners keep this Ref and test it before calling, so an event arriving after the popup
  // is gone does nothing.
  const engine::Ref<UIInGameShopExchangePopup> self(this);
  const auto on = [self](engine::Button* button, void (UIInGameShopExchangePopup::*call)(), UISoundType sound) {
    if (!button) return;
    EngineEventExtensions::AddListener(button->onClick, [self, call] { if (self) (self.Get()->*call)(); }, sound);
  };
  on(confirmButton.Get(), &UIInGameShopExchangePopup::OnConfirm, UISoundType::ButtonClick);
  on(closeButton.Get(), &UIInGameShopExchangePopup::Hide, UISoundType::PopupClose);
  on(cancelButton.Get(), &UIInGameShopExchangePopup::Hide, UISoundType::PopupClose);
  if (slider) {
    // Set silently, so no count change or step sound comes from the setup.
    slider->SetValueWithoutNotify(1);
    slider->SetWholeNumbers(true);
    // Drops listeners already on the slider, leaving OnSliderChanged as the one that handles a
    // move.
    slider->onValueChanged.Clear();
    slider->onValueChanged.Add([self](float value) {
      if (self) self->OnSliderChanged(value);
    });
  }
  // Wired without a sound: the step sound is played in OnSliderChanged, so a press that does not
  // change the count stays silent.
  for (auto [button, call] : {std::pair{plusButton.Get(), &UIInGameShopExchangePopup::OnPlus},
                              std::pair{minusButton.Get(), &UIInGameShopExchangePopup::OnMinus},
                              std::pair{plusTenButton.Get(), &UIInGameShopExchangePopup::OnPlusTen},
                              std::pair{maxButton.Get(), &UIInGameShopExchangePopup::OnMax}}) {
    if (button) button->onClick.Add([self, call] { if (self) (self.Get()->*call)(); });
  }
}

// Can be called again for another good. It returns the popup on failure too, so calls can be
// chained; in that case the popup has been hidden and holds no shop row, which makes OnConfirm do
// nothing.
UIInGameShopExchangePopup* UIInGameShopExchangePopup::SetData(int uid) {
  Init();
  // The row of the previous good is given back before the next is looked up, and the field is
  // cleared so that the early return below leaves no stale good behind.
  if (shopItemData_) GameShopItemData::RELEASE(std::move(shopItemData_));
  shopItemData_ = nullptr;
  if (!ActorsFace::Get().HasControlActor()) {
    engine::Log::Error(kUIInGameShopExchangePopupTag, "[SetData] Can't find control actor!!");
    Hide();
    return this;
  }
  shopItemData_ = GameShopItemData::Find(uid);
  if (!shopItemData_) {
    engine::Log::Error(kUIInGameShopExchangePopupTag, "[SetData] Cannot Find GameShopItemData. uid : {}", uid);
    Hide();
    return this;
  }
  // The good's price is the source side and its reward the target side. The reward's number is
  // used directly as an item key here, while InGameShopGoodDisplay looks it up in
  // GameFixRewardItem first.
  sourceItemData_ = GameItemData::Find(shopItemData_->coinType);
  sourceExchangeCost_ = shopItemData_->coin;
  targetItemData_ = GameItemData::Find(shopItemData_->rewardItem);
  targetExchangeCost_ = shopItemData_->rewardCount;
  const std::string sourceText = sourceItemData_ ? sourceItemData_->GetItemName() : std::string();
  const std::string targetText = targetItemData_ ? targetItemData_->GetItemName() : std::string();
  UiParts::SetText(description.Get(),
                   UiParts::Format(StringsFace::Text("uiResourceBar_exchange_desc"),
                                   {sourceText, sourceExchangeCost_, targetText, targetExchangeCost_}));
  UiParts::SetText(sourceName.Get(), sourceText);
  UiParts::SetText(targetName.Get(), targetText);
  ItemsFace& items = ItemsFace::Get();
  for (auto [icon, item] : {std::pair{sourceIcon.Get(), sourceItemData_.get()},
                            std::pair{targetIcon.Get(), targetItemData_.get()}}) {
    // An item row that was not found leaves its icon as it was; ShowCount then keeps the confirm
    // button disabled.
    if (!icon || !item) continue;
    items.SetInvenItemByKey(*icon, item->Key, 0, 0, 0, 0);
    items.SetInvenItemCountText(*icon, "0");
  }
  Refresh();
  return this;
}

UIInGameShopExchangePopup* UIInGameShopExchangePopup::Show() {
  UiParts::Show(root.Get(), true);
  return this;
}

void UIInGameShopExchangePopup::Hide() { CloseAll(false); }

// Reads the held amount again and starts the choice over from 0. It runs for each new good and
// after every purchase answer.
void UIInGameShopExchangePopup::Refresh() {
  sourceHaveCount_ = sourceItemData_ ? ItemsFace::Get().GetHaveInvenItemCount(sourceItemData_->Key) : 0;
  // Holding 25 at a cost of 10 allows 2 exchanges. A cost of 0 or less allows none, which also
  // avoids dividing by zero.
  const std::int64_t max = sourceExchangeCost_ > 0 ? sourceHaveCount_ / sourceExchangeCost_ : 0;
  // The count is an int, so a larger quotient is held at the largest int rather than cut off.
  maxExchangeCount_ = static_cast<int>(std::clamp<std::int64_t>(max, 0, std::numeric_limits<int>::max()));
  // Back to 0 first, so that the new range moves nothing.
  exchangeCount_ = 0;
  if (slider) {
    slider->SetValueWithoutNotify(0);
    slider->SetMinValue(0);
    slider->SetMaxValue(static_cast<float>(maxExchangeCount_));
  }
  // Called directly because the silent reset above does not reach OnSliderChanged.
  ShowCount();
}

void UIInGameShopExchangePopup::OnSliderChanged(float value) {
  if (!sourceItemData_ || !targetItemData_) return;
  const int count = static_cast<int>(value);
  // Compared before the new count is stored, since the old one tells the direction; an equal count
  // plays nothing.
  if (count > exchangeCount_) EngineEventExtensions::Play(UISoundType::StepUp);
  if (count < exchangeCount_) EngineEventExtensions::Play(UISoundType::StepDown);
  exchangeCount_ = count;
  ShowCount();
}

void UIInGameShopExchangePopup::ShowCount() {
  if (!sourceItemData_ || !targetItemData_) {
    // Without both item rows there is nothing to exchange, so confirming is blocked whatever the
    // count.
    if (confirmButton) confirmButton->SetInteractable(false);
    return;
  }
  ItemsFace& items = ItemsFace::Get();
  // Widened to 64 bits so that a large count times the cost does not overflow an int. With count
  // 3, cost 10 and reward 2, the icons show 30 and 6.
  const std::int64_t count = exchangeCount_;
  if (sourceIcon) items.SetInvenItemCountText(*sourceIcon, std::to_string(count * sourceExchangeCost_));
  if (targetIcon) items.SetInvenItemCountText(*targetIcon, std::to_string(count * targetExchangeCost_));
  UiParts::SetText(countLabel.Get(), CompositeFormat::Format("{0}/{1}", {exchangeCount_, maxExchangeCount_}));
  if (confirmButton) confirmButton->SetInteractable(exchangeCount_ > 0);
}

// The button's own state is the answer; no separate flag has to be kept in step with it.
bool UIInGameShopExchangePopup::IsConfirmEnabled() const { return confirmButton && confirmButton->interactable(); }

// Does not store the count itself: the slider's change event does that through OnSliderChanged. A
// popup without a slider calls the handler directly, so the buttons still work.
void UIInGameShopExchangePopup::MoveSlider(int value) {
  if (slider) {
    slider->SetValue(static_cast<float>(value));
  } else {
    OnSliderChanged(static_cast<float>(value));
  }
}

void UIInGameShopExchangePopup::OnPlus() { MoveSlider(std::min(exchangeCount_ + 1, maxExchangeCount_)); }
// Stops at the top instead of refusing the step: from 7 with a maximum of 12 it goes to 12.
void UIInGameShopExchangePopup::OnPlusTen() { MoveSlider(std::min(exchangeCount_ + 10, maxExchangeCount_)); }
void UIInGameShopExchangePopup::OnMinus() {
  // The floor is the slider's minimum, which Refresh sets to 0, and it never exceeds the largest
  // count.
  const int floor = std::min(slider ? static_cast<int>(slider->minValue()) : 0, maxExchangeCount_);
  MoveSlider(std::max(exchangeCount_ - 1, floor));
}
void UIInGameShopExchangePopup::OnMax() { MoveSlider(maxExchangeCount_); }

void UIInGameShopExchangePopup::OnConfirm() {
  // Checked here as well as on the button, so no request goes out without a good or with a count
  // of 0.
  if (!shopItemData_ || exchangeCount_ <= 0) return;
  const engine::Ref<UIInGameShopExchangePopup> self(this);
  // The answer may arrive after the popup is destroyed, so the callback tests the Ref first.
  InGameShopPurchase::Send(0, *shopItemData_, exchangeCount_, [self](const KVNF::sc_shop_purchase_res& res) {
    if (self) self->OnItemPurchaseRes(res);
  });
}

void UIInGameShopExchangePopup::OnItemPurchaseRes(const KVNF::sc_shop_purchase_res& res) {
  // The returned bool is not needed: granted or refused, the popup stays open and the counts are
  // read again.
  InGameShopPurchase::ShowResult(res.result());
  Refresh();
}

void UIInGameShopExchangePopup::OnDestroy() {
  // Gives back the row that SetData took, before the base class tears down the view.
  if (shopItemData_) GameShopItemData::RELEASE(std::move(shopItemData_));
  Core::UI::BaseUIView<UIInGameShopExchangePopup>::OnDestroy();
}
