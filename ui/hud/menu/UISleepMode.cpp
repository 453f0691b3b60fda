/*
 * Builds and drives the screen shown while the game sleeps. Build creates the parts, Show prepares
 * them on its first call and makes the screen visible, and the setters then push in time, status,
 * bag and potion values. The setters for status, bag and potions compare against the last value
 * kept in the members and skip work that would change nothing. The unlock slider runs the other
 * way: its events go through the two slider handlers to MirelSleepMode, which is told to hide once
 * the slider is released near its end.
 */
#include "ui/hud/menu/UISleepMode.h"

#include "core/MirelClock.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/UIWealthInfoSleepMode.h"

#include <string_view>

#include "data/rows/GameItemData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "services/AssetsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UICanvasControl.h"
#include "ui/hud/menu/MirelSleepMode.h"
#include "util/ResourcePathExtensions.h"

namespace {

const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kLimitColor{1.0f, 0.3f, 0.3f, 1.0f};

// Accepts null, so callers can pass the result of Get() without a check of their own.
void SetShown(engine::Component* c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

}  // namespace

UISleepMode* UISleepMode::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UISleepMode");
  // The root stays inactive until the parts are assigned, so that the components do not wake half
  // built.
  root->SetActive(false);
  auto* canvas = root->AddComponent<engine::Canvas>();
  auto* control = root->AddComponent<UICanvasControl>();
  control->_Canvas = canvas;
  auto* screen = root->AddComponent<UISleepMode>();
  screen->_timeText = UiParts::RichLabel(root->transform(), "Time");
  screen->_statusText = UiParts::RichLabel(root->transform(), "Status");
  // The order matters: SetStatus matches the index in this list with the status number, so 0 is
  // normal, 1 is battle and 2 is dead.
  for (const char* name : {"StatusNormal", "StatusBattle", "StatusDead"}) screen->_statusObjects.emplace_back(UiParts::Rect(root->transform(), name));
  screen->_invenGaugeNormal = UiParts::Image(root->transform(), "InvenGauge");
  screen->_invenGaugeFull = UiParts::Image(root->transform(), "InvenGaugeFull");
  screen->_invenSizeText = UiParts::RichLabel(root->transform(), "InvenSize");
  // The colour is parked on the label here; InitControl picks it up as the limit colour.
  screen->_invenSizeText->SetColor(kLimitColor);
  screen->_potionIcon = UiParts::Image(root->transform(), "PotionIcon");
  screen->_potionCountText = UiParts::RichLabel(root->transform(), "PotionCount");
  screen->_summonPotionIcon = UiParts::Image(root->transform(), "SummonPotionIcon");
  screen->_summonPotionCountText = UiParts::RichLabel(root->transform(), "SummonPotionCount");
  screen->_unlockDescription = UiParts::RichLabel(root->transform(), "UnlockDescription");
  screen->_slider = UiParts::Rect(root->transform(), "UnlockSlider")->AddComponent<engine::Slider>();
  screen->_wealthInfo = UI::HUD::WealthInfo::UIWealthInfoSleepMode::Build(root->transform());
  root->SetActive(true);
  return screen;
}

void UISleepMode::Start() {
  // Build leaves the root active, so an unused screen hides itself here. If Show came first,
  // _isShow is already set and the screen stays up.
  if (!_isShow) sceneObject()->SetActive(false);
}

void UISleepMode::InitControl() {
  // A second run would add the slider handlers twice and would read the limit colour from a label
  // that is white by then.
  if (_isInit) return;
  _isInit = true;
  // The handlers hold a Ref and test it, since the slider's events could otherwise reach a screen
  // that is gone.
  engine::Ref<UISleepMode> self(this);
  if (engine::Slider* slider = _slider.Get()) {
    slider->onValueChanged.Add([self](float value) {
      if (self) self->OnSliderValueChanged(value);
    });
    engine::EventTrigger* trigger = slider->sceneObject()->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = slider->sceneObject()->AddComponent<engine::EventTrigger>();
    trigger->Add(engine::EventTriggerType::PointerUp).Add([self](engine::BaseEventData&) {
      if (self) self->OnSliderReleased();
    });
  }
  // The potion parts stay hidden until SetPotionSlot has an icon to show.
  SetShown(_potionIcon.Get(), false);
  SetShown(_potionCountText.Get(), false);
  SetShown(_summonPotionIcon.Get(), false);
  SetShown(_summonPotionCountText.Get(), false);
  if (engine::RichTextLabel* label = _invenSizeText.Get()) {
    // The colour must be read before the label turns white; SetInven and SetPotionSlot use it
    // later for a full bag and an empty potion stack.
    _limitTextColor = label->color();
    label->SetColor(kWhite);
  }
}

void UISleepMode::Show() {
  InitControl();
  _isShow = true;
  UseCanvas();
  // The reset is silent because _isShow is already true: a notification would go through
  // OnSliderValueChanged and count as the player moving the slider.
  if (engine::Slider* slider = _slider.Get()) slider->SetValueWithoutNotify(0.0f);
  if (engine::RichTextLabel* label = _unlockDescription.Get()) label->SetText(StringsFace::Text("sleepmode_slider_desc"));
  sceneObject()->SetActive(true);
}

void UISleepMode::Hide(bool isClear) {
  _isShow = false;
  sceneObject()->SetActive(false);
  UnuseCanvas();
  // Clearing drops the cached status texts, so StatusText looks them up again at its next call.
  if (isClear) Clear();
}

void UISleepMode::Clear() {
  _resetStatusStr.clear();
  _battleStatusStr.clear();
  _deathStatusStr.clear();
}

// While the slider moves the sleep mode runs at the play frame rate; a
// release short of the end drops it to the sleep rate again.
void UISleepMode::OnSliderValueChanged(float /*value*/) {
  if (_isShow && MirelSleepMode::IsDefault()) MirelSleepMode::getDefault()->OnSliderPointUpdate();
}

void UISleepMode::OnSliderReleased() {
  engine::Slider* slider = _slider.Get();
  if (!slider) return;
  // The handle need not reach the very end: a release at 0.95 or above unlocks, one at 0.94 slides
  // back to 0. After an unlock the slider keeps its value until the next Show resets it.
  if (slider->value() >= kUnlockValue) {
    MirelSleepMode::getDefault()->Hide(false);
    return;
  }
  // Silent again, so that the jump back to 0 is not reported as another move just before the
  // release is.
  slider->SetValueWithoutNotify(0.0f);
  if (_isShow && MirelSleepMode::IsDefault()) MirelSleepMode::getDefault()->OnSliderPointUp();
}

void UISleepMode::SetTimeText() {
  if (engine::RichTextLabel* label = _timeText.Get()) label->SetText(MirelClock::Now().Format("HH:mm"));
}

const std::string& UISleepMode::StatusText(int status) {
  // Picks the cache slot for the status; anything other than 1 or 2 falls to the normal text. The
  // result refers to a member, so its content lasts until Clear.
  std::string& cached = status == 2 ? _deathStatusStr : status == 1 ? _battleStatusStr : _resetStatusStr;
  if (cached.empty())
    cached = StringsFace::Text(status == 2 ? "sleepmode_status_03" : status == 1 ? "sleepmode_status_02" : "sleepmode_status_01");
  return cached;
}

void UISleepMode::SetStatus(int status) {
  // _status starts at -1, so a first status of 0 still gets through and fills the label.
  if (status == _status) return;
  _status = status;
  if (engine::RichTextLabel* label = _statusText.Get()) label->SetText(StatusText(status));
  // Turns on the object whose index equals the status and turns off the others; a status outside
  // the list leaves them all off.
  for (std::size_t i = 0; i < _statusObjects.size(); ++i)
    if (engine::SceneObject* object = _statusObjects[i].Get()) object->SetActive(static_cast<int>(i) == status);
}

void UISleepMode::SetInven(int curInvenSize, int totInvenSize) {
  // A capacity not sent yet counts as an empty bag rather than a division by zero.
  const float ratio = totInvenSize > 0 ? static_cast<float>(curInvenSize) / static_cast<float>(totInvenSize) : 0.0f;
  // _fillAmount starts at -1, which no real fill gives, so even an empty bag is drawn the first
  // time. For example, 45 of 60 gives 0.75 and shows the normal gauge, while 60 of 60 gives 1 and
  // swaps to the full gauge with the limit colour.
  if (ratio == _fillAmount) return;
  _fillAmount = ratio;
  if (engine::RichTextLabel* label = _invenSizeText.Get()) {
    label->SetText(std::to_string(curInvenSize) + "/" + std::to_string(totInvenSize));
    label->SetColor(totInvenSize > 0 && curInvenSize >= totInvenSize ? _limitTextColor : kWhite);
  }
  const bool full = ratio >= 1.0f;
  SetShown(_invenGaugeNormal.Get(), !full);
  SetShown(_invenGaugeFull.Get(), full);
  if (engine::Image* gauge = _invenGaugeNormal.Get()) gauge->SetFillAmount(ratio);
  if (engine::Image* gauge = _invenGaugeFull.Get()) gauge->SetFillAmount(ratio);
}

void UISleepMode::SetPostionItem(const std::optional<UseItemEntry>& entry) {
  // The slot carries references to this potion's key, count and path, so SetPotionSlot writes
  // straight into the members and both potions share one routine.
  SetPotionSlot({_potionIcon.Get(), _potionCountText.Get(), _potionItemKey, _potionItemCount, _potionIconPath}, entry);
}

void UISleepMode::SetSummonPostionItem(const std::optional<UseItemEntry>& entry) {
  SetPotionSlot({_summonPotionIcon.Get(), _summonPotionCountText.Get(), _summonPotionItemKey, _summonPotionItemCount,
                 _summonPotionIconPath},
                entry);
}

// Brings one potion slot in line with its entry in stages: no entry empties the slot, a changed
// count rewrites the label, and a changed item may replace the icon. Each stage compares with what
// the slot remembers, so repeated calls with the same entry do little.
void UISleepMode::SetPotionSlot(PotionSlot slot, const std::optional<UseItemEntry>& entry) {
  if (!entry) {
    // A key of -1 marks a slot that is already empty, so its sprite is not released twice.
    if (slot.itemKey == -1) return;
    slot.itemKey = -1;
    slot.itemCount = -1;
    if (slot.icon) {
      // The sprite goes back to the asset service before the icon lets go of it, as the icon holds
      // the pointer needed for the release.
      if (engine::Sprite* sprite = slot.icon->sprite()) AssetsFace::Get().ReleaseAsset(sprite);
      slot.icon->SetSprite(nullptr);
    }
    // With the path forgotten, the same potion coming back loads its sprite again instead of
    // stopping at the path comparison below.
    slot.iconPath.clear();
    SetShown(slot.icon, false);
    SetShown(slot.count, false);
    return;
  }
  // An entry without a bag item counts as 0 and is drawn in the limit colour. The remembered count
  // starts at -1, so that 0 is written too.
  const std::int64_t count = entry->hasInvenItem ? entry->totalAmount : 0;
  if (count != slot.itemCount && slot.count) {
    slot.count->SetText(std::to_string(count));
    slot.count->SetColor(count <= 0 ? _limitTextColor : kWhite);
  }
  slot.itemCount = count;
  // The count is handled before this exit because drinking a potion changes the amount but not the
  // item.
  if (entry->itemKey == slot.itemKey) return;
  slot.itemKey = entry->itemKey;
  const auto row = GameItemData::Find(entry->itemKey);
  if (!row) return;
  const std::string path = ResourcePathExtensions::GetItemIconPath(*row);
  // Different items can share an icon; the loaded sprite then stays in place.
  if (!slot.iconPath.empty() && slot.iconPath == path) return;
  slot.iconPath = path;
  if (!slot.icon) return;
  // The old sprite is released before the new one takes its place on the icon, after which it
  // could no longer be reached from here.
  if (engine::Sprite* sprite = slot.icon->sprite()) AssetsFace::Get().ReleaseAsset(sprite);
  slot.icon->SetSprite(AssetsFace::Get().LoadSprite(path));
  slot.icon->SetNativeSize();
  SetShown(slot.icon, true);
  SetShown(slot.count, true);
}
