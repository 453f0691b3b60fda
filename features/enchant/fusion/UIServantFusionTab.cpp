/*
 * Builds the body of the servant fusion tab and switches it between two looks: a placed servant
 * with the soul stones it needs, or the two grade colours of a mileage fusion. BuildTemplate makes
 * the widgets and Start wires the buttons, then SetSocketItem or SetMileageSocketItem sets the
 * look. _slotServantActorKey and _shownStoneKey remember what is on show, with 0 for nothing, and
 * the click and reply handlers test them. The tab does not carry out a fusion: taps on run and
 * remove are raised as events on the shared FusionWindowState.
 */
#include "features/enchant/fusion/UIServantFusionTab.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "features/enchant/fusion/FusionTabLabels.h"
#include "features/enchant/fusion/FusionWindowState.h"
#include "features/enchant/fusion/UIFusionCountController.h"
#include "features/enchant/fusion/UIFusionServantRunEffect.h"
#include "features/enchant/fusion/UIServantInventoryControl.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/ServantsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UIStatDetails.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/ExtensionSceneObject.h"
#include "util/MirelUtil.h"

namespace {

// ShowReadyEffect starts and stops the sound by this same id.
constexpr const char* kReadySound = "event:/se2d/item/fusion_ready";
// The detail popup's moving button that takes the placed servant out.
constexpr int kServantTabMoveOut = 0;

using Define::Inventory::kRawMaterialInven;

// The player's own soul stones of that key from the raw-material bag; none
// when the player holds none.
std::optional<KVNFCopyClass::InvenItem> HeldSoulStones(int itemKey) {
  // The first record with the key wins, and a missing bag counts the same as a bag without the
  // stone. The caller gets an item of its own, filled from the record.
  if (const auto* list = ItemsFace::Get().GetInvenItemList(kRawMaterialInven)) {
    for (const auto& record : *list) {
      if (!record || record->item().key() != itemKey) continue;
      KVNFCopyClass::InvenItem item;
      item.CopyEx(*record);
      return item;
    }
  }
  return std::nullopt;
}

// Shared by the remove button, the run button and the ready effects; the effects also stand at the
// run button's position, so the two must be moved and resized together.
constexpr engine::Vector2 kButtonSize{200, 60};

}  // namespace

UIServantFusionTab* UIServantFusionTab::BuildTemplate(engine::SceneObject& root) {
  auto* tab = root.AddComponent<UIServantFusionTab>();
  // The owned servants' list on the left; beside it the servant slot, its
  // stones and the result's grade in a row (the mileage gauges stand at the
  // top right), the guidance, chance and cost, the count, and the remove and
  // run buttons at the bottom.
  tab->_slot1ServantItem =
      engine::RectLayout::At({0.5f, 0.5f}, {-60, 20}, {140, 140}).Place(UiParts::Rect(root.transform(), "ServantSlot"));
  tab->_slot1ServantItem->AddComponent<engine::Image>();
  tab->_slot1ServantItem->AddComponent<engine::Button>();
  tab->_slot1ServantPicture = UiParts::Rect(tab->_slot1ServantItem->transform(), "ServantPicture");
  ServantsFace::Get().BuildServantSlot(*tab->_slot1ServantPicture);
  // The picture fills the slot and takes touches of its own: it lets them
  // through to the slot's button.
  if (engine::RectTransform* rect = engine::RectTransform::Of(tab->_slot1ServantPicture.Get())) {
    rect->SetAnchors({0, 0}, {1, 1});
    // With the anchors in the parent's corners, zero offsets leave no margin, so the picture
    // follows the slot's size.
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
  }
  tab->_slot1ServantPicture->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  tab->_slot2InvenItem =
      engine::RectLayout::At({0.5f, 0.5f}, {110, 20}, {110, 110}).Place(UiParts::Rect(root.transform(), "StoneSlot"));
  tab->_slot2CountText = UiParts::MarkupLabel(tab->_slot2InvenItem->transform(), "CountText");
  // Has the same place and size as the servant slot. The two do not show together: SetSocketItem
  // hides the grades and SetMileageSocketItem hides the servant.
  tab->_slot1GradeBg = engine::RectLayout::At({0.5f, 0.5f}, {-60, 20}, {140, 140})
                           .Place(UiParts::Image(root.transform(), "SourceGradeBG"));
  tab->_slot3GradeBg = engine::RectLayout::At({0.5f, 0.5f}, {250, 20}, {140, 140})
                           .Place(UiParts::Image(root.transform(), "ResultGradeBG"));
  tab->_centerDescInfoText = engine::RectLayout::At({0.5f, 0.5f}, {160, -75}, {760, 36})
                                 .Place(UiParts::MarkupLabel(root.transform(), "DescText"));
  tab->_fusionSuccessPercentText = engine::RectLayout::At({0.5f, 0.5f}, {-20, -120}, {360, 36})
                                       .Place(UiParts::MarkupLabel(root.transform(), "SuccessPercentText"));
  tab->_requiredCurrencyText = engine::RectLayout::At({0.5f, 0.5f}, {340, -120}, {360, 36})
                                   .Place(UiParts::MarkupLabel(root.transform(), "RequiredCurrencyText"));
  tab->_removeSlotBtn = engine::RectLayout::At({0.5f, 0.5f}, {0, -250}, kButtonSize)
                            .Place(UiParts::Button(root.transform(), "RemoveButton"));
  tab->_runFusionBtn = engine::RectLayout::At({0.5f, 0.5f}, {320, -250}, kButtonSize)
                           .Place(UiParts::Button(root.transform(), "RunButton"));
  tab->_runFusionBtnTitleText = UiParts::WithoutTouches(
      engine::RectLayout::Fill().Place(UiParts::MarkupLabel(tab->_runFusionBtn->transform(), "Text")));
  // Lies exactly over the run button, with the same anchor, offset and size.
  tab->_canFusionEffects = engine::RectLayout::At({0.5f, 0.5f}, {320, -250}, kButtonSize)
                               .Place(UiParts::Rect(root.transform(), "ReadyEffects"));
  tab->_tooltipPosition = UiParts::Rect(root.transform(), "TooltipPosition")->transform();
  tab->_detailPopup = UiParts::Rect(root.transform(), "DetailPopup")->transform();
  tab->_stat_details_parent = UiParts::Rect(root.transform(), "StatDetailsParent")->transform();
  tab->_uiServantInventoryControl = UIServantInventoryControl::BuildTemplate(
      *engine::RectLayout::At({0.5f, 0.5f}, {-470, 0}, {300, 600})
           .Place(UiParts::Rect(root.transform(), "UIServantInventoryControl")));
  // Stops the list from selecting its first servant by itself when it is filled, so a servant is
  // selected here through the player's tap.
  tab->_uiServantInventoryControl->IsUpdateSelectedItem = false;
  // This is the group that the list's cells join, kept here so that the tab can switch it without
  // going through the list.
  tab->_servantInventoryToggleGroup = tab->_uiServantInventoryControl->_servantToggleGroup;
  tab->_uiFusionCountController =
      UIFusionCountController::BuildTemplate(*engine::RectLayout::At({0.5f, 0.5f}, {160, -178}, {400, 60})
                                                  .Place(UiParts::Rect(root.transform(), "CountController")));
  tab->_uiFusionServantRunEffect = UIFusionServantRunEffect::BuildTemplate(
      *engine::RectLayout::Fill().Place(UiParts::Rect(root.transform(), "RunEffect")));
  // The tab starts empty; the socket setters and ShowReadyEffect bring these parts up when there
  // is something to show.
  tab->_slot1ServantItem->SetActive(false);
  tab->_slot2InvenItem->SetActive(false);
  tab->_slot1GradeBg->sceneObject()->SetActive(false);
  tab->_slot3GradeBg->sceneObject()->SetActive(false);
  tab->_canFusionEffects->SetActive(false);
  return tab;
}

void UIServantFusionTab::Start() {
  // The handlers hold a Ref instead of the bare pointer and look the tab up at the time of the
  // click, so a click that arrives after the tab is gone does nothing.
  engine::Ref<UIServantFusionTab> self(this);
  if (engine::Button* remove = _removeSlotBtn.Get()) {
    remove->onClick.Add([self] {
      if (UIServantFusionTab* tab = self.Get()) tab->OnClearSocketItem();
    });
    // BuildTemplate leaves this button active, but with nothing placed there is nothing to remove.
    Core::ExtensionSceneObject::SetShown(remove->sceneObject(), false);
  }
  if (engine::Button* run = _runFusionBtn.Get()) {
    run->onClick.Add([self] {
      if (UIServantFusionTab* tab = self.Get()) tab->OnClickRun();
    });
  }
  if (engine::SceneObject* slot = _slot1ServantItem.Get()) {
    if (auto* touch = slot->GetComponent<engine::Button>()) {
      touch->onClick.Add([self] {
        if (UIServantFusionTab* tab = self.Get()) tab->OnClickSlot1ServantItem();
      });
    }
  }
  if (engine::Text* desc = _centerDescInfoText.Get()) desc->SetText(StringsFace::Text("smfusionUI_fusioninfo"));
  // No fusion is chosen yet, so the label stays blank until a socket setter writes a chance.
  if (engine::Text* chance = _fusionSuccessPercentText.Get()) chance->SetText("");
}

// Enabling the tab turns the group off again, whatever state the last visit left it in.
void UIServantFusionTab::OnEnable() { SetServantInventoryToggleGroup(false); }

void UIServantFusionTab::SetServantInventoryToggleGroup(bool enabled) {
  if (engine::ToggleGroup* group = _servantInventoryToggleGroup.Get()) group->SetEnabled(enabled);
}

void UIServantFusionTab::OnClickSlot1ServantItem() {
  engine::Transform* place = DetailPopup();
  // The key is 0 while the slot is empty and during a mileage fusion, so no popup opens then.
  if (_slotServantActorKey == 0 || !place) return;
  engine::Ref<UIServantFusionTab> self(this);
  ServantsFace::Get().ShowFusionServantDetail(*place, _slotServantActorKey, kServantTabMoveOut, [self] {
    if (UIServantFusionTab* tab = self.Get()) tab->OnHideDetailPopup();
  });
}

void UIServantFusionTab::OnHideDetailPopup() {
  // Drops the list's selection but leaves the placed servant in its slot. It also lets the player
  // tap the same servant again, because the list ignores a tap on the one already selected.
  if (UIServantInventoryControl* servants = ServantInventoryControl()) servants->ClearSelectedServant();
}

void UIServantFusionTab::OpenStatDetails(const UI::Common::StateDetails::StatDetailsItem& stat,
                                         const std::vector<UI::Common::StateDetails::StatDetailsItem>& stats) {
  engine::Transform* parent = _stat_details_parent.Get();
  // The details window is opened under this parent, so without it the call ends with a warning and
  // no window.
  if (!parent) {
    engine::Log::Warning("Fusion", "[FUSION] the stat details parent is missing");
    return;
  }
  auto* details = UI::Common::StateDetails::UIStatDetails::OpenAndGet(parent->sceneObject(), std::string());
  if (details) details->Set(stat, stats);
}

void UIServantFusionTab::OnClickRun() {
  engine::Button* run = _runFusionBtn.Get();
  if (!run || !run->interactable()) return;
  // The event goes out before the button is turned off, so the off state set below holds over
  // anything a handler sets during the call. With the test above, a second tap raises no second
  // request until the button is turned on again.
  FusionWindowState::getDefault()->ServantRunRequested.Invoke();
  run->SetInteractable(false);
}

// The source and result grades belong together, so they are shown and hidden as a pair.
void UIServantFusionTab::SetShownGrades(bool shown) {
  if (engine::Image* bg = _slot1GradeBg.Get()) Core::ExtensionSceneObject::SetShown(bg->sceneObject(), shown);
  if (engine::Image* bg = _slot3GradeBg.Get()) Core::ExtensionSceneObject::SetShown(bg->sceneObject(), shown);
}

// Shows a placed servant, or empties the slot when there is none. The chance is written, the
// grades are hidden and the guidance is shown in both cases, which also undoes the look left by
// SetMileageSocketItem. A null row is allowed and gives a stone count of 0.
void UIServantFusionTab::SetSocketItem(const std::optional<Servant>& servant, const GameFusionData* row,
                                       const engine::Color& color, float chance) {
  Core::ExtensionSceneObject::SetShown(_slot1ServantItem.Get(), servant.has_value());
  // 0 stands for an empty slot, and OnClickSlot1ServantItem relies on that.
  _slotServantActorKey = servant ? static_cast<int>(servant->actorKey) : 0;
  if (engine::Button* remove = _removeSlotBtn.Get()) Core::ExtensionSceneObject::SetShown(remove->sceneObject(), servant.has_value());
  if (servant) {
    if (engine::SceneObject* picture = _slot1ServantPicture.Get()) {
      ServantsFace::ServantSlotLook look;
      // The picture goes by actorDataKey while the slot remembers actorKey; the servant list fills
      // both with the same value.
      look.actorKey = servant->actorDataKey;
      look.tierText = std::to_string(servant->rank);
      look.levelText = CompositeFormat::Format("Lv.{0}", {servant->level});
      ServantsFace::Get().ShowServantSlotLook(*picture, look);
    }
    ShowSoulStones(servant->soulStoneItemKey);
    if (engine::Text* count = _slot2CountText.Get()) {
      // This is the number of stones the fusion needs, not the number held: a row value of 5 shows
      // "5" even if the player has 20. The caller passes the colour.
      count->SetText(std::to_string(row ? row->baseitemTypeValue02_01 : 0));
      count->SetColor(color);
    }
  } else {
    if (engine::SceneObject* picture = _slot1ServantPicture.Get()) ServantsFace::Get().ShowServantSlotOfActor(*picture, 0);
    // Makes ShowSoulStones drop a reply still on its way for the stone shown before, which would
    // otherwise be drawn into the hidden slot.
    _shownStoneKey = 0;
    Core::ExtensionSceneObject::SetShown(_slot2InvenItem.Get(), false);
  }
  SetFusionSuccessPercent(chance);
  SetShownGrades(false);
  if (engine::Text* desc = _centerDescInfoText.Get()) Core::ExtensionSceneObject::SetShown(desc->sceneObject(), true);
}

// The held stones, or without any the stone's own record, which the item
// service may have to ask the server for.
void UIServantFusionTab::ShowSoulStones(int itemKey) {
  engine::SceneObject* stone = _slot2InvenItem.Get();
  if (!stone) return;
  // Must be set before the request below, because the reply is checked against it.
  _shownStoneKey = itemKey;
  Core::ExtensionSceneObject::SetShown(stone, true);
  // Stones from the player's own bag are drawn at once, without a request.
  if (std::optional<KVNFCopyClass::InvenItem> held = HeldSoulStones(itemKey)) {
    ItemsFace::Get().SetInvenItemData(*stone, *held, InvenItemIconPreset::InventoryNormal, false, false);
    return;
  }
  engine::Ref<UIServantFusionTab> self(this);
  // The reply may arrive after another servant was placed. If stone 501 was asked for and the slot
  // has since moved on to 502, the reply for 501 finds a different key and is dropped.
  ItemsFace::Get().GetCurrencyItemInfo(itemKey, [self, itemKey](std::shared_ptr<KVNFCopyClass::InvenItem> record) {
    UIServantFusionTab* tab = self.Get();
    engine::SceneObject* shown = tab ? tab->_slot2InvenItem.Get() : nullptr;
    // The pointer to the slot is null whenever the tab is, so it has to be tested before the tab's
    // key is read.
    if (!record || !shown || tab->_shownStoneKey != itemKey) return;
    ItemsFace::Get().SetInvenItemData(*shown, *record, InvenItemIconPreset::InventoryNormal, false, false);
  });
}

// The counterpart of SetSocketItem for a fusion paid with mileage: no servant or stones, just the
// colours of the two grades. The grades are the numbers that GetGradeColor takes, not indexes.
void UIServantFusionTab::SetMileageSocketItem(int curGrade, int targetGrade, float chance) {
  _slotServantActorKey = 0;
  // As in SetSocketItem, this turns away a late reply for a stone that is no longer shown.
  _shownStoneKey = 0;
  Core::ExtensionSceneObject::SetShown(_slot1ServantItem.Get(), false);
  Core::ExtensionSceneObject::SetShown(_slot2InvenItem.Get(), false);
  // The button shows although no servant is placed, so that a mileage choice can be taken back
  // too.
  if (engine::Button* remove = _removeSlotBtn.Get()) Core::ExtensionSceneObject::SetShown(remove->sceneObject(), true);
  if (engine::Image* bg = _slot1GradeBg.Get()) bg->SetColor(MirelUtil::GetGradeColor(curGrade));
  if (engine::Image* bg = _slot3GradeBg.Get()) bg->SetColor(MirelUtil::GetGradeColor(targetGrade));
  // The colours are set first, so the backgrounds do not appear with those of the previous fusion.
  SetShownGrades(true);
  SetFusionSuccessPercent(chance);
  // The guidance gives way to the grades here, and SetSocketItem brings it back.
  if (engine::Text* desc = _centerDescInfoText.Get()) Core::ExtensionSceneObject::SetShown(desc->sceneObject(), false);
}

// Empties the tab's own slot first and raises the event last, so a handler that asks
// SlotServantActorKey already gets 0. The stone slot and the chance are not touched here; a call
// of SetSocketItem without a servant hides the one and rewrites the other.
void UIServantFusionTab::OnClearSocketItem() {
  _slotServantActorKey = 0;
  Core::ExtensionSceneObject::SetShown(_slot1ServantItem.Get(), false);
  if (engine::Button* remove = _removeSlotBtn.Get()) Core::ExtensionSceneObject::SetShown(remove->sceneObject(), false);
  SetShownGrades(false);
  FusionWindowState::getDefault()->ServantSocketCleared.Invoke();
}

void UIServantFusionTab::SetRunFusionBtnStatus(bool on) {
  FusionTabLabels::SetRunButton(_runFusionBtn.Get(), _runFusionBtnTitleText.Get(), on);
}

// The sound follows the call, not a change of state: a second call with true plays it again, and a
// call with false stops it even if the effects were already hidden.
void UIServantFusionTab::ShowReadyEffect(bool on) {
  Core::ExtensionSceneObject::SetShown(_canFusionEffects.Get(), on);
  if (on) {
    PlatformFace::Get().Play2dShot(kReadySound);
  } else {
    PlatformFace::Get().StopEvent(kReadySound, true);
  }
}

void UIServantFusionTab::SetRequiredCurrencyText(const std::string& text, bool isDeactiveColor) {
  // True picks the colour for a cost the player can't pay, red by default; false picks the white
  // one.
  FusionTabLabels::SetRequiredCurrencyText(_requiredCurrencyText.Get(), text,
                                           isDeactiveColor ? _requiredCurrencyDectiveColor : _requiredCurrencyActiveColor, false);
}

// Both socket setters come through here, so the chance changes together with what the slot shows.
void UIServantFusionTab::SetFusionSuccessPercent(float percent) {
  if (engine::Text* chance = _fusionSuccessPercentText.Get()) chance->SetText(FusionTabLabels::SuccessPercentText(percent));
}

// This getter and the two below return null when the part is not there, so callers have to test
// the result, as OnHideDetailPopup does.
UIServantInventoryControl* UIServantFusionTab::ServantInventoryControl() const { return _uiServantInventoryControl.Get(); }

UIFusionCountController* UIServantFusionTab::FusionCountController() const { return _uiFusionCountController.Get(); }

UIFusionServantRunEffect* UIServantFusionTab::FusionRunEffect() const { return _uiFusionServantRunEffect.Get(); }

// Falls back to the tab's own transform, so the servant's details still have a place to open when
// no popup place is set.
engine::Transform* UIServantFusionTab::DetailPopup() const { return _detailPopup.Get() ? _detailPopup.Get() : transform(); }
