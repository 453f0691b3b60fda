/*
 * Lets the player pick a target level of the season pass and buy every level up to it in one
 * purchase. SetData takes the product, its price and the range of levels from the season, then
 * selects the first buyable one. The slider, the step buttons and the max button all lead to
 * SetSelectLevel, which writes the texts and the price, and to SetReward, which gathers the
 * rewards shown as a preview. The season data is borrowed: info_ points at the caller's object
 * from SetData until Hide. The preview list is made a frame after Start, so rewards gathered
 * before that wait in rewards_.
 */
#include "features/cashshop/seasonpass/UISeasonPassLevelPurchasePopup.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "data/rows/GameCashShopData.h"
#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/EventTriggerType.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "features/cashshop/seasonpass/SeasonPassInfo.h"
#include "features/cashshop/seasonpass/SeasonPassPurchase.h"
#include "features/cashshop/seasonpass/UICashShopSeasonPassPanel.h"
#include "features/cashshop/ui/CashShopSlotRules.h"
#include "services/AssetsFace.h"
#include "services/HudFace.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/ResourcePathExtensions.h"

namespace {
using Info = SeasonPassInfo;

// An item without a data row is shown by its key, so key 1234 reads "1234" and the text is never
// left blank.
std::string ItemName(std::int32_t key) {
  const auto row = GameItemData::Find(key);
  return row ? row->GetItemName() : std::to_string(key);
}

std::string Thousands(std::int64_t value) {
  return CompositeFormat::ToString(value, "N0");
}

// A whole-number slider with its fill and handle.
engine::Slider* LevelSlider(engine::Transform* parent, engine::Vector2 size, engine::Vector2 position) {
  engine::Image* bar = UiParts::Panel(parent, "LevelSlider", size, position, UITheme::SlatePanel(0.3f));
  auto* slider = bar->sceneObject()->AddComponent<engine::Slider>();
  engine::Image* fill = UiParts::Panel(bar->transform(), "Fill", size, {0, 0}, UITheme::SlatePanel(0.6f));
  slider->SetFillRect(engine::RectTransform::Of(fill->sceneObject()));
  // The handle stands 12 units taller than the bar, so the 16 unit bar of this popup gets a handle
  // 28 high that is easier to grab.
  engine::Image* handle =
      UiParts::Panel(bar->transform(), "Handle", {24, size.y + 12}, {0, 0}, UITheme::SlatePanel(0.9f));
  slider->SetHandleRect(engine::RectTransform::Of(handle->sceneObject()));
  slider->SetWholeNumbers(true);
  return slider;
}

engine::Button* Captioned(engine::Transform* parent, const char* name, engine::Vector2 size, engine::Vector2 position,
                          engine::Ref<engine::RichTextLabel>& caption) {
  engine::RichTextLabel* label = nullptr;
  engine::Button* button =
      UiParts::CaptionButton(parent, name, size, position, UITheme::SlatePanel(UITheme::kButtonShade), "Text",
                             UITheme::kFontSmall, &label);
  caption = label;
  return button;
}
}  // namespace

UISeasonPassLevelPurchasePopup* UISeasonPassLevelPurchasePopup::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  engine::Image* background =
      UiParts::Panel(root.transform(), "Background", {1280, 720}, {0, 0}, UITheme::SlatePanel(0.02f));
  auto* popup = root.AddComponent<UISeasonPassLevelPurchasePopup>();
  // The background fills the whole 1280 by 720 area behind the window, and Init makes its button
  // close the popup, so a click beside the window works like the close button.
  popup->backgroundButton = background->sceneObject()->AddComponent<engine::Button>();
  engine::Transform* w =
      UiParts::Panel(root.transform(), "Window", {700, 520}, {0, 0}, UITheme::SlatePanel(0.18f))->transform();
  popup->titleLabel = UiParts::RichLabel(w, "Title", {600, 44}, {0, 225}, 28);
  popup->closeButton =
      UiParts::CaptionButton(w, "CloseButton", {44, 44}, {320, 230}, UITheme::SlatePanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontSmall);
  popup->levelLabel = UiParts::RichLabel(w, "Level", {400, 40}, {0, 170}, 26);
  popup->descLabel = UiParts::RichLabel(w, "Desc", {600, 30}, {0, 135}, 18);
  popup->rewardArea = UiParts::ListArea(w, "RewardList", {600, 64}, {0, 85}, UiParts::Flow::Right);
  // The reward template lives inside the list's own content and is switched off at once.
  // RedrawRewardList later makes the visible icons from it.
  popup->rewardTemplate = UICashShopPageMissionItemReward::Build(popup->rewardArea->content()->transform());
  popup->rewardTemplate->sceneObject()->SetActive(false);
  popup->smallDescLabel = UiParts::RichLabel(w, "SmallDesc", {600, 26}, {0, 5}, 15);
  popup->levelSlider = LevelSlider(w, {420, 16}, {-40, -25});
  popup->minLabel = UiParts::RichLabel(w, "Min", {80, 30}, {-280, -60}, 18);
  popup->maxLabel = UiParts::RichLabel(w, "Max", {80, 30}, {200, -60}, 18);
  // The signs on the two step buttons never change, so their labels need no member. One local
  // takes both in turn, which is why each text is set before the next call replaces the label.
  engine::Ref<engine::RichTextLabel> unused;
  popup->minusButton = Captioned(w, "Minus", {60, 44}, {-190, -60}, unused);
  UiParts::SetText(unused.Get(), "-");
  popup->plusButton = Captioned(w, "Plus", {60, 44}, {110, -60}, unused);
  UiParts::SetText(unused.Get(), "+");
  popup->maxButton = Captioned(w, "MaxButton", {90, 44}, {290, -60}, popup->maxCaption);
  popup->currencyIcon = UiParts::Panel(w, "CurrencyIcon", {30, 30}, {-110, -120}, UITheme::SlatePanel(1.0f));
  popup->priceLabel = UiParts::RichLabel(w, "Price", {300, 30}, {0, -120}, 22);
  popup->shortageLabel = UiParts::RichLabel(w, "Shortage", {600, 30}, {0, -155}, 16);
  popup->cancelButton = Captioned(w, "Cancel", {200, 56}, {-120, -210}, popup->cancelCaption);
  popup->buyButton = Captioned(w, "Buy", {200, 56}, {120, -210}, popup->buyCaption);
  // The window is 700 wide and centred, so its left edge is at -350. The anchor at -380 opens
  // tooltips 30 units outside it.
  popup->tooltipAnchor = UiParts::Rect(root.transform(), "TooltipAnchor", {10, 10}, {-380, 0});
  return popup;
}

void UISeasonPassLevelPurchasePopup::Awake() { Init(); }

// A currency icon still on its way is not wanted once the popup is gone.
void UISeasonPassLevelPurchasePopup::OnDestroy() {
  // Pending loads are found by the instance id that LoadCurrencyIcon passed when it started them,
  // so both places must use the same id.
  AssetsFace::Get().DropPendingLoads(GetInstanceID());
  KVUI::UITemplateBehaviour<UISeasonPassLevelPurchasePopup>::OnDestroy();
}

// The preview becomes a recycling list of icons a frame after the popup
// starts.
void UISeasonPassLevelPurchasePopup::Start() {
  // The popup can be destroyed during the frame of waiting, so the routine holds a reference that
  // it tests again before drawing.
  const engine::Ref<UISeasonPassLevelPurchasePopup> self(this);
  StartRoutine([self]() -> engine::Routine {
    co_await engine::NextFrame();
    if (self) self->RedrawRewardList();
  });
}

void UISeasonPassLevelPurchasePopup::RedrawRewardList() {
  if (!rewardList_) {
    // The list is made once and is given the address of rewards_, not a copy. Later refills change
    // that same vector and only have to pass the new count, so rewards_ must stay the one vector
    // behind the list.
    rewardList_ = UICashShopPageMissionItemReward::MakeList(rewardArea.Get(), rewardTemplate.Get(), &rewards_,
                                                             InvenItemIconPreset::CashShop, 0.0f, [](bool isOn) {
                                                               if (isOn) EngineEventExtensions::Play(UISoundType::Select);
                                                               return true;
                                                             });
  }
  if (rewardList_) rewardList_->MakeList(static_cast<int>(rewards_.size()));
}

void UISeasonPassLevelPurchasePopup::Init() {
  // Both Awake and SetData call this. While buyButton is not set yet, as when Awake runs before
  // BuildTemplate has filled the fields, it returns without raising the flag so that a later call
  // can still do the work. Once done it must not run again: a second listener on the buy button
  // would purchase twice for one click.
  if (_isInit || !buyButton) return;
  _isInit = true;
  UiParts::SetText(titleLabel.Get(), StringsFace::Text("seasonpass_buylevel"));
  UiParts::SetText(buyCaption.Get(), StringsFace::Text("cash_ui_purchase"));
  UiParts::SetText(cancelCaption.Get(), StringsFace::Text("popUp_btn_cancel"));
  UiParts::SetText(maxCaption.Get(), StringsFace::Text("create_sysmsg_9"));
  const engine::Ref<UISeasonPassLevelPurchasePopup> self(this);
  EngineEventExtensions::AddListener(buyButton->onClick, [self] { if (self) self->OnClickBuy(); }, UISoundType::Coin);
  if (cancelButton) {
    EngineEventExtensions::AddListener(cancelButton->onClick, [self] { if (self) self->Hide(); }, UISoundType::ButtonCancel);
  }
  // The close sound is the closing's own (Hide), so these two add none.
  for (engine::Button* close : {backgroundButton.Get(), closeButton.Get()}) {
    if (close) EngineEventExtensions::AddListener(close->onClick, [self] { if (self) self->Hide(); }, UISoundType::None);
  }
  // The step buttons listen for press and release instead of a click, because holding one down has
  // to keep stepping until it is let go.
  for (const auto& [button, direction] : {std::pair{plusButton.Get(), 1}, std::pair{minusButton.Get(), -1}}) {
    if (!button) continue;
    engine::EventTrigger* trigger = button->sceneObject()->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = button->sceneObject()->AddComponent<engine::EventTrigger>();
    // Both handlers outlive this loop and its list of pairs, so they capture a plain copy of the
    // direction.
    const int step = direction;
    trigger->Add(engine::EventTriggerType::PointerDown).Add([self, step](engine::BaseEventData&) {
      if (self) self->OnPressStep(step);
    });
    trigger->Add(engine::EventTriggerType::PointerUp).Add([self, step](engine::BaseEventData&) {
      if (self) self->OnReleaseStep(step);
    });
  }
  if (levelSlider) {
    levelSlider->SetWholeNumbers(true);
    levelSlider->onValueChanged.Add([self](float value) {
      if (self) self->OnSliderChanged(value);
    });
  }
  if (maxButton) {
    EngineEventExtensions::AddListener(maxButton->onClick, [self] {
      // The limit is read when the button is clicked, so it follows the latest SetData although
      // the listener was added only once.
      if (self) self->SelectAndPreview(self->max_);
    }, UISoundType::ButtonClick);
  }
}

// The level must lie between min_ and max_. SetSelectLevel ignores any other, but SetReward does
// not check and would preview levels that are not selected. The callers clamp beforehand.
void UISeasonPassLevelPurchasePopup::SelectAndPreview(std::int32_t level) {
  SetSelectLevel(level);
  SetReward(level);
}

void UISeasonPassLevelPurchasePopup::OnSliderChanged(float value) {
  // The slider starts at 1 while the first buyable level is 2 or higher. With min_ at 5, dragging
  // to 1 gives 5; SetSelectLevel then moves the slider to 5, which calls this handler once more
  // with a value that already fits.
  const std::int32_t target = std::clamp(static_cast<std::int32_t>(value), min_, max_);
  SetSelectLevel(target);
  SetReward(target);
}

void UISeasonPassLevelPurchasePopup::OnPressStep(int direction) {
  const bool plus = direction > 0;
  // The first step is taken on the press itself, so a short tap moves exactly one level and the
  // preview is up to date before any repeating begins.
  SelectAndPreview(plus ? std::min(selected_ + 1, max_) : std::max(selected_ - 1, min_));
  (plus ? plusHeld_ : minusHeld_) = true;
  engine::RoutineHandle& routine = plus ? plusRoutine_ : minusRoutine_;
  // A routine left from an earlier press of the same button is stopped first; otherwise two of
  // them would step at the same time. Plus and minus each have their own handle and flag.
  StopRoutine(routine);
  routine = StartRoutine(RepeatStep(plus ? 1 : -1));
}

void UISeasonPassLevelPurchasePopup::OnReleaseStep(int direction) {
  const bool plus = direction > 0;
  (plus ? plusHeld_ : minusHeld_) = false;
  engine::RoutineHandle& routine = plus ? plusRoutine_ : minusRoutine_;
  // Clearing the flag ends the stepping loop, but a routine still in its opening wait has not
  // looked at the flag yet. Stopping it keeps a quick second press from waking the first one's
  // repeat.
  StopRoutine(routine);
  routine = engine::RoutineHandle();
}

engine::Routine UISeasonPassLevelPurchasePopup::RepeatStep(int direction) {
  // This wait separates a tap from a hold: a release within it ends the routine before any
  // repeated step.
  co_await engine::Seconds(WAIT_PRESS_TIME);
  const bool plus = direction > 0;
  bool& held = plus ? plusHeld_ : minusHeld_;
  float accumulated = 0;
  while (held && (plus ? selected_ < max_ : selected_ > min_)) {
    // The sum is never reset during a hold, so the steps grow the longer the button is down. A sum
    // of 0.4 still steps by 1 and a sum of 2.7 steps by 2, up to kMaxStep levels in a frame.
    accumulated += engine::Time::deltaTime() * kStepsPerSecond;
    const int step = static_cast<int>(std::clamp(accumulated, 1.0f, static_cast<float>(kMaxStep)));
    const std::int32_t target = plus ? std::min(selected_ + step, max_) : std::max(selected_ - step, min_);
    SetSelectLevel(target);
    // At the end of the range there is nothing left to repeat, so the hold is ended here even
    // though the button may still be down.
    if (target == (plus ? max_ : min_)) {
      held = false;
      SetReward(selected_);
      co_return;
    }
    co_await engine::NextFrame();
  }
}

void UISeasonPassLevelPurchasePopup::SetData(const SeasonPassInfo& info) {
  Init();
  const Info::ProductData* product = info.GetProductData(Info::ProductType::SEASON_PASS_LEVEL_EXP);
  const auto row = product ? GameCashShopData::Find(product->UID) : nullptr;
  // Without the level product or its shop row there is no price to show, so the popup closes
  // through Hide, which also runs the opener's callback.
  if (!product || !row) {
    Hide();
    return;
  }
  if (tooltipAnchor) TooltipsFace::Get().SetTooltipPosition(tooltipAnchor->transform()->position());
  // Only the address is kept. The season object has to outlive the popup's use of it, until Hide
  // or the next SetData.
  info_ = &info;
  levelUid_ = product->UID;
  purchased_ = info.CheckPaidSeasonPass();
  unitPrice_ = row->price;
  currency_ = row->priceType;
  const auto currencyRow = GameItemData::Find(currency_);
  LoadCurrencyIcon(currencyRow ? ResourcePathExtensions::GetItemIconPath(*currencyRow) : std::string());
  const std::int32_t current = info.Condition ? info.Condition->CurLevel : 0;
  // The first buyable level is the one after the current, but at least 2: level 0, also used when
  // there is no condition, gives 2, and level 5 gives 6.
  min_ = std::max(current + 1, 2);
  // The last buyable level is the one before the bonus levels: a bonus start of 11 gives 10. It is
  // never below min_, because the clamping of the slider and the steps needs a range that is not
  // empty.
  max_ = std::max(min_, info.StartBonusLevel - 1);
  UiParts::SetText(minLabel.Get(), std::to_string(min_));
  UiParts::SetText(maxLabel.Get(), std::to_string(max_));
  // The slider runs from 1; a position below the first buyable level
  // selects that level.
  if (levelSlider) {
    levelSlider->SetMinValue(1);
    levelSlider->SetMaxValue(static_cast<float>(max_));
    levelSlider->SetValueWithoutNotify(static_cast<float>(min_));
  }
  // Selecting the level in advance makes the call below see no change, so opening the popup plays
  // no step sound. The slider was also placed without its handler, so that call draws the preview
  // itself.
  selected_ = min_;
  SetSelectLevel(min_);
  SetReward(min_);
}

void UISeasonPassLevelPurchasePopup::SetSelectLevel(std::int32_t level) {
  if (level < min_ || level > max_) return;
  if (level != selected_) EngineEventExtensions::Play(level > selected_ ? UISoundType::StepUp : UISoundType::StepDown);
  // The selection is stored before the slider moves. Moving it calls this method again through
  // OnSliderChanged, and that second pass then finds the same level and stays silent.
  selected_ = level;
  UiParts::SetText(levelLabel.Get(), UiParts::Format(StringsFace::Text("smUI_info_level_text02"), {level}));
  UiParts::SetText(descLabel.Get(), UiParts::Format(StringsFace::Text("seasonpass_11_desc"), {level}));
  ReadFormats();
  UiParts::SetText(smallDescLabel.Get(), UiParts::Format(smallDescFormat_, {level}));
  SetTotalPrice();
  // The preview follows the selection through the slider's handler; a
  // slider already there (or none) previews here.
  if (levelSlider && static_cast<std::int32_t>(levelSlider->value()) != level) {
    // Going from 6 to 7, this runs the slider's handler with 7, which selects 7 again. The slider
    // now agrees, so the second pass takes the other branch and the calls end there.
    levelSlider->SetValue(static_cast<float>(level));
  } else {
    SetReward(level);
  }
}

void UISeasonPassLevelPurchasePopup::ReadFormats() {
  if (formatsRead_) return;
  formatsRead_ = true;
  smallDescFormat_ = StringsFace::Text("seasonpass_buylevel_fluid");
  shortageFormat_ = StringsFace::Text("seasonpass_12_desc");
}

void UISeasonPassLevelPurchasePopup::LoadCurrencyIcon(const std::string& path) {
  engine::Image* image = currencyIcon.Get();
  if (!image) return;
  if (path.empty()) {
    image->sceneObject()->SetActive(false);
    return;
  }
  // An earlier fill with no icon path may have switched the image off, so it is switched on again
  // before the load.
  image->sceneObject()->SetActive(true);
  const engine::Ref<UISeasonPassLevelPurchasePopup> self(this);
  AssetsFace::Get().LoadSpriteAsync(GetInstanceID(), path, [self](engine::Sprite* sprite) {
    engine::Image* live = self ? self->currencyIcon.Get() : nullptr;
    // With the popup or its image gone nobody will take over the sprite, so it is given back here.
    // A null sprite has nothing to return.
    if (!live) {
      // The popup went before its icon came.
      if (sprite) AssetsFace::Get().ReleaseAsset(sprite);
      return;
    }
    // Each load holds its sprite once: the one shown before goes back, also
    // when a refill loaded the same sprite again.
    CashShopSlotRules::ShowLoadedSprite(*live, sprite);
  });
}

void UISeasonPassLevelPurchasePopup::SetTotalPrice() {
  // The item model's count: a currency's common amount, any other price
  // item's count in the bag (a common-amount lookup alone would find none of
  // a bag item, and the levels could never be bought with it).
  const std::int64_t owned = ItemsFace::Get().GetHaveInvenItemCount(currency_);
  const std::int64_t total = TotalPrice();
  // Owning exactly the price is enough: 300 owned for a total of 300 is not short, 299 is.
  const bool short_ = owned < total;
  UiParts::Show(shortageLabel ? shortageLabel->sceneObject() : nullptr, short_);
  if (short_) {
    ReadFormats();
    UiParts::SetText(shortageLabel.Get(), UiParts::Format(shortageFormat_, {ItemName(currency_)}));
  }
  std::string price = "<color=#";
  price += short_ ? "ff0000" : "1A1A1A";
  price += '>';
  price += Thousands(total);
  price += "</color>";
  UiParts::SetText(priceLabel.Get(), price);
  // The same test that turns the price red also locks the buy button, so the colour, the shortage
  // line and the button always agree for the selected level.
  if (buyButton) buyButton->SetInteractable(!short_);
}

void UISeasonPassLevelPurchasePopup::SetReward(std::int32_t level) {
  rewards_.clear();
  if (!info_) return;
  const auto& levels = info_->LevelDataList;
  // Entry i belongs to level i + 1, so the loop starts at min_ - 1. With min_ 3 and level 5 it
  // reads entries 2, 3 and 4, the levels 3 to 5. A target beyond the list stops at the list's end.
  for (std::int32_t i = min_ - 1; i <= level - 1 && i < static_cast<std::int32_t>(levels.size()); ++i) {
    if (i < 0) continue;
    const Info::LevelData& entry = levels[static_cast<std::size_t>(i)];
    if (entry.IsBonusLevel) continue;
    if (entry.FreeReward) rewards_.insert(rewards_.end(), entry.FreeReward->RewardList.begin(), entry.FreeReward->RewardList.end());
    // Paid rewards are previewed only if the season pass was already bought when SetData ran;
    // otherwise the levels bring the free ones alone.
    if (purchased_ && entry.PaidReward) {
      rewards_.insert(rewards_.end(), entry.PaidReward->RewardList.begin(), entry.PaidReward->RewardList.end());
    }
  }
  // The highest rarity comes first. The sort is stable, so items of equal rarity stay in level
  // order with a level's free reward before its paid one. Equal items from different levels are
  // not merged.
  std::stable_sort(rewards_.begin(), rewards_.end(), [](const KVNFCopyClass::InvenItem& a, const KVNFCopyClass::InvenItem& b) {
    return a.rarity() > b.rarity();
  });
  // Before the first frame has passed there is no list yet. The rewards then stay in rewards_
  // until RedrawRewardList draws them.
  if (rewardList_) rewardList_->MakeList(static_cast<int>(rewards_.size()));
}

void UISeasonPassLevelPurchasePopup::OnClickBuy() {
  const std::shared_ptr<GameCashShopData> row = GameCashShopData::Find(levelUid_);
  // Hide clears info_, so a click that arrives after closing buys nothing.
  if (!row || !info_) return;
  const engine::Ref<UISeasonPassLevelPurchasePopup> self(this);
  // The owned amount is counted again at the click, since it may have changed after the price was
  // drawn. Both callbacks test the reference because the popup may be gone by the time they run.
  SeasonPassPurchase::BuyWithCurrency(
      *row, BuyCount(), ItemsFace::Get().GetHaveInvenItemCount(row->priceType),
      [self](const KVNF::sc_common_shop_purchase_res& res) { if (self) self->OnResultBuyProduct(res); },
      [self] { if (self) self->Hide(); });
}

void UISeasonPassLevelPurchasePopup::OnResultBuyProduct(const KVNF::sc_common_shop_purchase_res& res) {
  // The answer can arrive after the player has closed the popup, and a hidden popup presents
  // nothing.
  if (!sceneObject() || !sceneObject()->activeSelf()) return;
  const engine::Ref<UISeasonPassLevelPurchasePopup> self(this);
  SeasonPassPurchase::PresentAnswer(res, [self] { if (self) self->Hide(); });
}

void UISeasonPassLevelPurchasePopup::Hide() {
  // Every closing of the shown popup plays the close sound, whoever closes it.
  if (sceneObject() && sceneObject()->activeSelf()) EngineEventExtensions::Play(UISoundType::PopupClose);
  // From here on SetReward and OnClickBuy find no season and do nothing, so the caller's season
  // object is no longer read.
  info_ = nullptr;
  // A button may still be held while the popup closes. Clearing both flags lets a running
  // RepeatStep end at its next check.
  plusHeld_ = minusHeld_ = false;
  if (sceneObject()) sceneObject()->SetActive(false);
  // The callback is taken out of the member before it runs, so it is called once even if it leads
  // back into Hide, and a new one it may set is not overwritten.
  if (std::function<void()> onHide = std::exchange(onHide_, nullptr)) onHide();
  // Giving up the default instance comes last, after the callback, so no member of the popup is
  // used once it has been released.
  ReleaseDefault();
}
