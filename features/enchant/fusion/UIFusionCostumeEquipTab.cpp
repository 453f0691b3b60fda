/*
 * Builds the costume fusion tab's widget tree and drives it. BuildTemplate creates the parts and
 * stores references to them; Start then hooks up the clicks, numbers the slots and puts the tab in
 * its idle state. Clicks leave as FusionWindowState events, and the public setters are the way
 * back in, writing slots, chance, cost and button state. Parts are checked before use, so a
 * missing one is skipped.
 */
#include "features/enchant/fusion/UIFusionCostumeEquipTab.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/enchant/fusion/FusionTabLabels.h"
#include "features/enchant/fusion/FusionWindowState.h"
#include "features/enchant/fusion/UIFusionCostumeResultItem.h"
#include "features/enchant/fusion/UIFusionCostumeRunEffect.h"
#include "features/enchant/fusion/UIFusionItemSlot.h"
#include "services/PlatformFace.h"
#include "ui/framework/LoadAyncChildTemplate.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

namespace {

constexpr const char* kReadySound = "event:/se2d/item/fusion_ready";
constexpr engine::Vector2 kButtonSize{200, 60};
constexpr engine::Vector2 kSlotSize{110, 110};
constexpr float kSlotStep = 140.0f;

// Touches the object only when its own active flag differs, so repeated calls with the same value
// do nothing. A null object is accepted.
void UIFusionCostumeEquipTabSetShown(engine::SceneObject* object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

UIFusionCostumeEquipTab* UIFusionCostumeEquipTab::BuildTemplate(engine::SceneObject& root) {
  auto* tab = root.AddComponent<UIFusionCostumeEquipTab>();
  engine::Transform* t = root.transform();
  // The season's banner at the top left (the mileage gauges stand at the
  // top right over the body), the three slots and the expected result in a
  // row, the guidance, chance and cost below, the batch and run buttons at
  // the bottom.
  engine::SceneObject* slots =
      engine::RectLayout::At({0.5f, 0.5f}, {-170, 40}, {420, 120}).Place(UiParts::Rect(t, "Slots"));
  // Offsets are centred on the middle slot: i = 0, 1, 2 gives x = -140, 0, 140. At 110 wide,
  // neighbouring slots stand 30 apart. Another slot count would need a different centring term
  // than i - 1.
  for (int i = 0; i < kSlotCount; ++i) {
    engine::SceneObject* slot =
        engine::RectLayout::At({0.5f, 0.5f}, {kSlotStep * static_cast<float>(i - 1), 0}, kSlotSize)
            .Place(UiParts::Rect(slots->transform(), "Slot" + std::to_string(i)));
    tab->_fusionItemSlots[i] = UIFusionItemSlot::BuildTemplate(*slot);
  }
  tab->_uiFusionCostumeResultItem = UIFusionCostumeResultItem::BuildTemplate(
      *engine::RectLayout::At({0.5f, 0.5f}, {200, 40}, {130, 130}).Place(UiParts::Rect(t, "ResultItem")));
  tab->_centerDescInfoText =
      engine::RectLayout::At({0.5f, 0.5f}, {0, -80}, {740, 40}).Place(UiParts::MarkupLabel(t, "DescText"));
  tab->_fusionSuccessPercentText = engine::RectLayout::At({0.5f, 0.5f}, {-180, -140}, {340, 36})
                                       .Place(UiParts::MarkupLabel(t, "SuccessPercentText"));
  tab->_requiredCurrencyText = engine::RectLayout::At({0.5f, 0.5f}, {180, -140}, {340, 36})
                                   .Place(UiParts::MarkupLabel(t, "RequiredCurrencyText"));
  tab->_runFusionBtn = engine::RectLayout::At({0.5f, 0.5f}, {150, -240}, kButtonSize)
                           .Place(UiParts::TextButton(t, "RunButton", kButtonSize));
  // The caption is looked up on the run button itself, so this has to come after the button is
  // built.
  tab->_runFusionBtnTitleText = UiParts::CaptionOf(tab->_runFusionBtn.Get());
  tab->_autoFusionBtn = engine::RectLayout::At({0.5f, 0.5f}, {-150, -240}, kButtonSize)
                            .Place(UiParts::TextButton(t, "AutoRunButton", kButtonSize));
  tab->_tooltipPosition = UiParts::Rect(t, "TooltipPosition")->transform();
  tab->_bannerArea = engine::RectLayout::At({0.5f, 0.5f}, {-200, 240}, {360, 90}).Place(UiParts::Rect(t, "BannerArea"));
  // The season's banner, from the costume fusion tab's row.
  tab->_bannerArea->AddComponent<LoadAyncChildTemplate>()->_loadType = LoadAyncChildTemplate::LoadType::FusionCostumeBanner;
  tab->_uIFusionCostumeRunEffect =
      UIFusionCostumeRunEffect::BuildTemplate(*engine::RectLayout::Fill().Place(UiParts::Rect(t, "RunEffect")));
  return tab;
}

// Ends in ResetFusionBtn, so a chance, cost or run state set before Start is overwritten by the
// idle values.
void UIFusionCostumeEquipTab::Start() {
  if (engine::Text* chance = _fusionSuccessPercentText.Get()) chance->SetText("");
  // The handlers hold this reference instead of a bare `this` and resolve it at each click, so a
  // click does nothing once the tab can no longer be reached.
  engine::Ref<UIFusionCostumeEquipTab> self(this);
  if (engine::Button* run = _runFusionBtn.Get()) {
    run->onClick.Add([self] {
      if (UIFusionCostumeEquipTab* tab = self.Get()) tab->OnClickRun();
    });
  }
  if (engine::Button* batch = _autoFusionBtn.Get()) {
    batch->onClick.Add([self] {
      if (UIFusionCostumeEquipTab* tab = self.Get()) tab->OnClickAutoRun();
    });
  }
  for (int i = 0; i < kSlotCount; ++i) {
    UIFusionItemSlot* slot = Slot(i);
    if (!slot) continue;
    // The slot's own index equals its place in the array, the same number Slot() and the
    // index-taking setters use.
    slot->Index = i;
    slot->TooltipPosition = _tooltipPosition;
  }
  if (engine::Text* chance = _fusionSuccessPercentText.Get()) chance->sceneObject()->SetActive(true);
  ResetFusionBtn();
}

// Stops the ready sound when the tab goes away while a fusion is ready. The button and slot
// effects are not changed here, and enabling the tab again does not restart the sound.
void UIFusionCostumeEquipTab::OnDisable() { PlatformFace::Get().StopEvent(kReadySound, true); }

// The button is switched off before the event fires, so a second click stops at the interactable
// check. An observer that sets the run state during the event also has the last word. The button
// stays off until SetRunFusionBtnStatus(true).
void UIFusionCostumeEquipTab::OnClickRun() {
  engine::Button* run = _runFusionBtn.Get();
  if (!run || !run->interactable()) return;
  run->SetInteractable(false);
  FusionWindowState::getDefault()->CostumeRunRequested.Invoke();
}

// Unlike the run click, this plays its own tap sound and leaves the button's state alone, so each
// click sends a request.
void UIFusionCostumeEquipTab::OnClickAutoRun() {
  EngineEventExtensions::Play(UISoundType::ButtonTap);
  FusionWindowState::getDefault()->CostumeAutoRunRequested.Invoke();
}

// The idle look: a 0% chance, a cost of "0" in the active colour, and the run button off with its
// effects and sound stopped. "0" is not an empty text, so the cost label stays visible.
void UIFusionCostumeEquipTab::ResetFusionBtn() {
  SetFusionSuccessPercent(0);
  SetRequiredCurrencyText("0", false);
  SetRunFusionBtnStatus(false);
}

// Keeps the button and the ready effects in step; setting the button alone would leave the sound
// and slot effects behind.
void UIFusionCostumeEquipTab::SetRunFusionBtnStatus(bool on) {
  FusionTabLabels::SetRunButton(_runFusionBtn.Get(), _runFusionBtnTitleText.Get(), on);
  ShowCanFusionEffect(on);
}

// The previous state is not remembered, so each call with true plays the ready sound again, even
// if the effect is already on.
void UIFusionCostumeEquipTab::ShowCanFusionEffect(bool on) {
  if (on) {
    PlatformFace::Get().Play2dShot(kReadySound);
  } else {
    PlatformFace::Get().StopEvent(kReadySound, true);
  }
  for (int i = 0; i < kSlotCount; ++i) {
    if (UIFusionItemSlot* slot = Slot(i)) slot->ShowCanFusionEffect(on);
  }
}

// The flag is true for the inactive colour, not the active one. An empty text hides the label.
void UIFusionCostumeEquipTab::SetRequiredCurrencyText(const std::string& text, bool isDeactiveColor) {
  FusionTabLabels::SetRequiredCurrencyText(_requiredCurrencyText.Get(), text,
                                           isDeactiveColor ? _requiredCurrencyDectiveColor : _requiredCurrencyActiveColor, true);
}

// Takes the chance in percent units, not as a fraction: 35 reads as "35%", while 0.35 would not be
// scaled up.
void UIFusionCostumeEquipTab::SetFusionSuccessPercent(float percent) {
  if (engine::Text* chance = _fusionSuccessPercentText.Get()) chance->SetText(FusionTabLabels::SuccessPercentText(percent));
}

void UIFusionCostumeEquipTab::SetEmptyAllSockets() {
  for (int i = 0; i < kSlotCount; ++i) SetEmptySocket(i);
}

void UIFusionCostumeEquipTab::SetSocketItem(int index, const KVNF::InvenItem& item) {
  if (UIFusionItemSlot* slot = Slot(index)) slot->SetSocketItem(item);
}

void UIFusionCostumeEquipTab::SetSocketItem(int index, int itemKey, int count) {
  if (UIFusionItemSlot* slot = Slot(index)) slot->SetSocketItem(itemKey, count);
}

void UIFusionCostumeEquipTab::SetEmptySocket(int index) {
  if (UIFusionItemSlot* slot = Slot(index)) slot->SetEmpty();
}

// Gives all slots the same grade background with no item in them. Emptying comes first, so the
// grade is the last thing written to each slot.
void UIFusionCostumeEquipTab::SetMileageSocketItem(int rarity) {
  for (int i = 0; i < kSlotCount; ++i) {
    if (UIFusionItemSlot* slot = Slot(i)) {
      slot->SetEmpty();
      slot->SetGradeBG(rarity);
    }
  }
}

// Shows or hides the whole slot object; no item is set or cleared here.
void UIFusionCostumeEquipTab::SetActiveFusionSlot(int index, bool active) {
  if (UIFusionItemSlot* slot = Slot(index)) UIFusionCostumeEquipTabSetShown(slot->sceneObject(), active);
}

// Changes whether the batch button is visible, not whether it is interactable.
void UIFusionCostumeEquipTab::SetActiveAutoFusionBtn(bool active) {
  if (engine::Button* batch = _autoFusionBtn.Get()) UIFusionCostumeEquipTabSetShown(batch->sceneObject(), active);
}

void UIFusionCostumeEquipTab::SetActiveBannerArea(bool active) { UIFusionCostumeEquipTabSetShown(_bannerArea.Get(), active); }

void UIFusionCostumeEquipTab::SetDescText(const std::string& text) {
  if (engine::Text* desc = _centerDescInfoText.Get()) {
    desc->SetText(text);
  } else {
    engine::Log::Warning("Fusion", "[FUSION] the guidance label is missing");
  }
}

// The one place where slot indexes are checked. An index of -1 or kSlotCount gives null, as does a
// slot reference that is not set, so callers need only a null check and a bad index is ignored.
UIFusionItemSlot* UIFusionCostumeEquipTab::Slot(int index) const {
  return index >= 0 && index < kSlotCount ? _fusionItemSlots[index].Get() : nullptr;
}

// May be null, so callers must check before use; the same goes for RunEffect.
UIFusionCostumeResultItem* UIFusionCostumeEquipTab::ResultItem() const { return _uiFusionCostumeResultItem.Get(); }

UIFusionCostumeRunEffect* UIFusionCostumeEquipTab::RunEffect() const { return _uIFusionCostumeRunEffect.Get(); }
