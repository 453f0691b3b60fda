/*
 * Fills two slot views, index 0 for the normal equipment and index 1 for the look, with the worn
 * items, and turns a touched slot into either a report to the screen or a twin tooltip. SetInit
 * comes first, because it stores the use type and the switch that the other paths read; Show then
 * refreshes the costume lock and both item lists. A slot switched on goes through the view under
 * the pointer and SetSelectPreset, and its item opens once that path answers true. Deferred
 * callbacks hold engine::Ref handles and check them, since an answer can arrive after the panel is
 * gone.
 */
#include "features/items/presets/UIEquipPresetPanel.h"

#include "data/rows/GameContentsMapData.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "net/session/model/DEZExtensions.h"
#include "services/CombatFace.h"
#include "services/CraftingFace.h"
#include "services/HudFace.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/TooltipsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/itemicon/UIInvenItem.h"

namespace {

using Define::Inventory::kCharInven;
using Define::Inventory::kCostumeInven;
// Equipped types passed to FindAllEquipItem: items worn with type 1 go to the normal list, items
// worn with type 2 to the look list.
constexpr int kNormalEquip = 1;
constexpr int kLookEquip = 2;
constexpr int kInventoryControl = 1;
constexpr float kTopMessageSeconds = 3.0f;

// Builds a new InvenItem for each record through CopyEx, so the panel keeps item objects of its
// own. An absent list gives an empty result and null records are skipped, so the caller needs no
// checks.
std::vector<UIEquipPresetPanel::Item> Copies(int invenType) {
  std::vector<UIEquipPresetPanel::Item> out;
  const auto* list = ItemsFace::Get().GetInvenItemList(invenType);
  if (!list) return out;
  for (const auto& record : *list) {
    if (!record) continue;
    auto item = std::make_shared<KVNFCopyClass::InvenItem>();
    item->CopyEx(*record);
    out.push_back(std::move(item));
  }
  return out;
}

}  // namespace

UIEquipPreset* UIEquipPresetPanel::View(int index) const {
  if (index < 0 || index >= static_cast<int>(uiEquipPresetArray.size())) return nullptr;
  return uiEquipPresetArray[static_cast<std::size_t>(index)].Get();
}

UIEquipPreset* UIEquipPresetPanel::ViewOf(EquipmentMode mode) const {
  return View(mode == EquipmentMode::LOOK ? 1 : 0);
}

bool UIEquipPresetPanel::IsInteractionEquipPreset(int index) const {
  return index >= 0 && index < 2 && _isInteractionEquipPreset[static_cast<std::size_t>(index)];
}

void UIEquipPresetPanel::SetInit(PresetType useType, bool useTitle, LookSwitch switchLook) {
  _useType = useType;
  _switchLook = std::move(switchLook);
  InitPreset(useTitle);
  engine::Ref<UIEquipPresetPanel> self(this);
  // A touch on the panel changes the view only when a switch was given. Old entries are cleared
  // first, so a second set-up does not leave two handlers answering one touch.
  if (_switchLook && _eventTrigger) {
    _eventTrigger->triggers.clear();
    _eventTrigger->Add(engine::EventTriggerType::PointerDown).Add([self](engine::BaseEventData&) {
      if (UIEquipPresetPanel* panel = self.Get()) panel->SetPointDownChangeEquipPreset(nullptr);
    });
  }
  if (engine::Button* tutorial = _tutorialEquipPreset1Btn.Get()) tutorial->onClick.Add([self] {
      if (UIEquipPresetPanel* panel = self.Get()) panel->SetSelectPreset(1, false, nullptr);
    });
  // The click handler is added for the inventory alone, while Show later sets the visibility for
  // every use type; in the storage the lock can therefore cover the look view without explaining
  // itself.
  if (engine::Button* lock = _contentsLockButton.Get()) {
    lock->sceneObject()->SetActive(useType == PresetType::INVENTORY);
    if (useType == PresetType::INVENTORY) lock->onClick.Add([self] {
        if (UIEquipPresetPanel* panel = self.Get()) panel->OnClickContentsLockButton(kCostumeContents);
      });
  }
}

void UIEquipPresetPanel::SetToggleGroup(engine::ToggleGroup* group) {
  for (int i = 0; i < 2; ++i)
    if (UIEquipPreset* view = View(i)) view->SetToggleGroup(group);
}

void UIEquipPresetPanel::InitPreset(bool useTitle) {
  // With a switch the normal view starts selected, and PresetChanged reports 0 during the set-up,
  // so observers have to be added beforehand to hear it. Without one, index -1 matches no view and
  // the forced call clears both frames.
  if (_switchLook) {
    SetSelectPreset(0, true, nullptr);
  } else {
    SetPresetSelectFrame(-1, true);
  }
  engine::Ref<UIEquipPresetPanel> self(this);
  const auto onSlot = [self](bool on, UIInvenItem* widget, PresetType type) {
    if (UIEquipPresetPanel* panel = self.Get()) panel->OnValueChangedEquippedSlot(on, widget, type);
  };
  const auto onDouble = [self](UIInvenItem* widget, int position) {
    if (UIEquipPresetPanel* panel = self.Get()) panel->OnDoubleClickEquipInvenItemSlot(widget, position);
  };
  if (UIEquipPreset* normal = View(0)) {
    normal->InitControl(EquipmentMode::NORMAL, _useType, useTitle, false, nullptr, onSlot, onDouble);
  }
  UIEquipPreset* look = View(1);
  if (!look) return;
  if (_useType == PresetType::ENCHANT_SERVANT) {
    look->sceneObject()->SetActive(false);
    return;
  }
  look->InitControl(EquipmentMode::LOOK, _useType, useTitle, false, nullptr, onSlot, onDouble);
}

void UIEquipPresetPanel::Show() {
  UpdateContentsLock();
  UpdateEquipItemList();
}

void UIEquipPresetPanel::UpdateContentsLock() {
  engine::Button* lock = _contentsLockButton.Get();
  if (!lock) return;
  TutorialsFace& tutorials = TutorialsFace::Get();
  const auto row = tutorials.FindFirstContentsMapData(kCostumeContents);
  lock->sceneObject()->SetActive(row && !tutorials.IsOpenContentsMapData(row.get()));
}

// Refills both lists from fresh copies. The two bags are joined before the search, so the equipped
// type decides which view an item goes to, whichever bag holds it. Without an item query manager
// the former lists and icons stay.
void UIEquipPresetPanel::UpdateEquipItemList() {
  if (!ItemsFace::Get().HasItemQueryManager()) return;
  std::vector<Item> all = Copies(kCharInven);
  std::vector<Item> costumes = Copies(kCostumeInven);
  all.insert(all.end(), costumes.begin(), costumes.end());
  KVNFCopyClass::InvenItem::FindAllEquipItem(all, _lstNormalEquippedItem, kNormalEquip);
  KVNFCopyClass::InvenItem::FindAllEquipItem(all, _lstLookEquippedItem, kLookEquip);
  SetEquipItemList(EquipmentMode::NORMAL, _lstNormalEquippedItem);
  SetEquipItemList(EquipmentMode::LOOK, _lstLookEquippedItem);
}

void UIEquipPresetPanel::SetEquipItemList(EquipmentMode mode, const std::vector<Item>& list) {
  UIEquipPreset* view = ViewOf(mode);
  if (!view) return;
  view->SetEquipItemList(list);
  if (_useType == PresetType::ENCHANT_SERVANT) view->AllTogglesOff();
}

// Tells the screen of the request first, then decides. checkValidInput gets the switch's answer,
// or true at once when nobody is asked; the set-up branch does not call it. With EquipMode NORMAL
// the front index is 0: a request for 1 asks the switch and moves the frame on true, while a
// request for 0 asks too but leaves the frames as they are.
void UIEquipPresetPanel::SetSelectPreset(int index, bool isInit, std::function<void(bool)> checkValidInput) {
  Context.PresetChanged.Invoke(index);
  const int front = EquipMode == EquipmentMode::LOOK ? 1 : 0;
  if (IsInteractionEquipPreset(index)) {
    if (isInit) {
      // The view index is used directly as an EquipmentMode value, so both have to keep the same
      // numbering. The paths below move the frame and leave EquipMode alone.
      EquipMode = static_cast<EquipmentMode>(index);
      SetPresetSelectFrame(index, false);
      return;
    }
    engine::Ref<UIEquipPresetPanel> self(this);
    if (index != front) {
      if (_switchLook) {
        // The answer may come much later: the requester is told even if the panel has gone by
        // then, and the frame moves only while the panel still exists.
        _switchLook(index, [self, index, checkValidInput](bool ok) {
          if (checkValidInput) checkValidInput(ok);
          UIEquipPresetPanel* panel = self.Get();
          if (ok && panel) panel->SetPresetSelectFrame(index, false);
        });
      } else {
        if (checkValidInput) checkValidInput(true);
        SetPresetSelectFrame(index, false);
      }
      return;
    }
    if (_switchLook) {
      _switchLook(index, [checkValidInput](bool ok) {
        if (checkValidInput) checkValidInput(ok);
      });
      return;
    }
  }
  // Reached for a view that is not selectable, and for the front view when there is no switch; the
  // requester gets true without any change of frame.
  if (checkValidInput) checkValidInput(true);
}

bool UIEquipPresetPanel::OnClickPresetArea(const UIEquipPreset& view) const {
  // The primary pointer: the first touch, else the mouse.
  engine::Vector2 pointer;
  if (engine::Input::touchCount() > 0) {
    pointer = engine::Input::GetTouch(0).position;
  } else {
    const engine::Vector3 mouse = engine::Input::mousePosition();
    pointer = {mouse.x, mouse.y};
  }
  return engine::RectTransformUtility::RectangleContainsScreenPoint(engine::RectTransform::Of(&view), pointer);
}

// Takes the first active view whose rectangle holds the pointer. With the pointer outside both,
// checkValidInput is dropped uncalled, so whoever passes it must not count on an answer.
void UIEquipPresetPanel::SetPointDownChangeEquipPreset(std::function<void(bool)> checkValidInput) {
  for (int i = 0; i < static_cast<int>(uiEquipPresetArray.size()); ++i) {
    UIEquipPreset* view = View(i);
    if (view && view->sceneObject()->activeInHierarchy() && OnClickPresetArea(*view)) {
      SetSelectPreset(i, false, std::move(checkValidInput));
      return;
    }
  }
}

void UIEquipPresetPanel::SetPresetSelectFrame(int index, bool isForceUpdate) {
  if (!_switchLook && !isForceUpdate) return;
  for (int i = 0; i < static_cast<int>(uiEquipPresetArray.size()); ++i) {
    if (UIEquipPreset* view = View(i)) view->SetSelectFrame(i == index);
  }
}

void UIEquipPresetPanel::SetInteractionEquipPreset(int index, bool interaction) {
  if (index >= 0 && index < 2) _isInteractionEquipPreset[static_cast<std::size_t>(index)] = interaction;
}

void UIEquipPresetPanel::UpdateDisassembleLock(std::int64_t id, int lockState) {
  if (UIEquipPreset* view = ViewOf(EquipMode)) view->SetDisasembleLockIcon(id, lockState);
}

void UIEquipPresetPanel::UpdateAttributeEffect(int attribute, bool isEquip) {
  UIEquipPreset* view = View(0);
  if (view && view->sceneObject()->activeInHierarchy()) view->UpdateAttributeEffect(attribute, isEquip);
}

void UIEquipPresetPanel::OnClickContentsLockButton(int contentsType) {
  TutorialsFace& tutorials = TutorialsFace::Get();
  const auto row = tutorials.FindFirstContentsMapData(contentsType);
  const std::string text = row ? tutorials.GetOpeningConditionString(row.get()) : std::string();
  HudFace::Get().OpenTopMessage(text, kTopMessageSeconds, kTopMessageLayer);
}

void UIEquipPresetPanel::OnValueChangedEquippedSlot(bool on, UIInvenItem* widget, PresetType presetType) {
  if (!widget) return;
  if (on) {
    // The slot goes back off quietly, since the touch counts only after the view change is
    // accepted; a plain off would run this handler again and hide the tooltip or report the slot
    // as off.
    widget->SetIsOnWithoutNotify(false);
    engine::Ref<UIEquipPresetPanel> self(this);
    engine::Ref<UIInvenItem> slot(widget);
    SetPointDownChangeEquipPreset([self, slot](bool valid) {
      UIEquipPresetPanel* panel = self.Get();
      UIInvenItem* touched = slot.Get();
      if (!panel || !touched) return;
      if (valid) {
        panel->SetChangeEqquipSlot(touched);
      } else {
        touched->SetisOn(false);
      }
    });
  } else if (!Context.SlotValueChanged.Empty()) {
    Context.SlotValueChanged.Invoke(false, widget->InvenItem());
  } else {
    TooltipsFace::Get().HideTwinTooltip();
  }
  // Reported for on and off alike, without waiting for the switch's answer. An empty slot sends id
  // 0, an empty sort and equipped type 0.
  if (presetType == PresetType::INVENTORY) {
    const auto& item = widget->InvenItem();
    CombatFace::Get().OnSelectedInvenItem(kInventoryControl, on, item ? item->Id() : 0, item ? item->sort() : std::string(),
                                          item ? item->record().equipped_type() : 0);
  }
}

void UIEquipPresetPanel::SetChangeEqquipSlot(UIInvenItem* widget) {
  const Item item = widget->InvenItem();
  // An observer replaces the tooltip completely, and it is told of an empty slot too, with a null
  // item.
  if (!Context.SlotValueChanged.Empty()) {
    Context.SlotValueChanged.Invoke(true, item);
    return;
  }
  if (!item) return;
  TooltipsFace& tooltips = TooltipsFace::Get();
  // The panel's own position, else the holder's default one. The holder's
  // default belongs to the screen shown, so it is put back once the tooltip
  // has taken the panel's.
  const bool ownPosition = _showToolTipPosition.SqrMagnitude() >= 1e-10f;
  const engine::Vector3 holderPosition = tooltips.TooltipPosition();
  if (ownPosition) tooltips.SetTooltipPosition(_showToolTipPosition);
  engine::Ref<UIEquipPresetPanel> self(this);
  const EquipmentMode mode = item->IsCostumeEquip() ? EquipmentMode::LOOK : EquipmentMode::NORMAL;
  ItemIconTooltipRequest request;
  request.item = item;
  request.parent = transform();
  request.shortCutFlag = _useType == PresetType::INVENTORY ? kAllShortCuts : 0;
  request.onClose = [self, mode] {
    UIEquipPresetPanel* panel = self.Get();
    if (UIEquipPreset* view = panel ? panel->ViewOf(mode) : nullptr) view->AllTogglesOff();
  };
  request.lockInvenType = kCharInven;
  request.onLockChange = [self](std::int64_t id, int lockState) {
    UIEquipPresetPanel* panel = self.Get();
    if (panel) panel->Context.ItemLockChanged.Invoke(id, lockState);
  };
  request.onRightEvent = [self](int eventType, std::int64_t itemId) {
    if (UIEquipPresetPanel* panel = self.Get()) panel->Context.TooltipEvent.Invoke(eventType, itemId);
  };
  // Has to come after onLockChange is set, because the enchant screens wrap that hook, and before
  // the touched slot is added below, because the inventory case replaces the whole list of inside
  // objects.
  SetTooltipButtons(request, *item);
  // In the inventory and the storage the touched slot is inside the
  // tooltip: touching it again turns the slot off instead of closing the
  // tooltip from outside.
  if (_useType == PresetType::INVENTORY || _useType == PresetType::STORAGE)
    request.extraInsideObjects.emplace_back(widget->sceneObject());
  tooltips.ShowItemIconTwinTooltip(request);
  if (!ownPosition) return;
  if (holderPosition.SqrMagnitude() < 1e-10f) {
    tooltips.ClearTooltipPosition();
  } else {
    tooltips.SetTooltipPosition(holderPosition);
  }
}

// The buttons of the screen the panel serves: equip in the inventory; in
// the enchant screens the lock (not for the item attached there, and a lock
// change closes the tooltip) and the choice or, for an item already chosen,
// the cancel; equip and move in the storage.
void UIEquipPresetPanel::SetTooltipButtons(ItemIconTooltipRequest& request, const KVNFCopyClass::InvenItem& item) {
  using Buttons = ItemIconTooltipRequest::Buttons;
  ItemsFace& items = ItemsFace::Get();
  if (items.IsInventoryPanelShown()) {
    // Touches on the potion bar of the skill HUD keep the tooltip open.
    if (engine::Transform* bar = CombatFace::Get().UseItemSlotTransform())
      request.extraInsideObjects = {engine::Ref<engine::SceneObject>(bar->sceneObject())};
    request.buttons = Buttons::Equip;
    return;
  }
  if (_useType == PresetType::ENCHANT_USER || _useType == PresetType::ENCHANT_SERVANT) {
    CraftingFace& crafting = CraftingFace::Get();
    const bool lockable = crafting.EnchantAttachItemId() != item.Id();
    request.lockEnabled = lockable;
    // The capture copies the former hook before the member is overwritten, so the screen still
    // hears of the lock change, and then the tooltip closes.
    request.onLockChange = [hook = request.onLockChange](std::int64_t id, int lockState) {
      if (hook) hook(id, lockState);
      TooltipsFace::Get().HideTwinTooltip();
    };
    if (crafting.IsContainEnchantItem(item.Id())) {
      request.buttons = Buttons::Cancel;
    } else {
      request.buttons = Buttons::Choice;
      // The choice can be pressed only for an unlocked item that is no costume and is not attached
      // already. With item 1 attached and item 1 touched, lockable is false and so is this.
      request.choiceEnabled = lockable && DEZExtensions::GetLockState(item.record()) == 0 && !item.IsCostumeEquip();
    }
    return;
  }
  if (_useType != PresetType::FUSION_SERVANT && items.HasItemStoragePanel()) request.buttons = Buttons::EquipAndMove;
}

void UIEquipPresetPanel::OnDoubleClickEquipInvenItemSlot(UIInvenItem* widget, int position) {
  Context.SlotDoubleClicked.Invoke(widget, position);
}

// ---- the template ----

void UIEquipPresetPanel::BuildTemplate(engine::SceneObject& root) {
  engine::RectTransform* frame = engine::RectTransform::Of(&root);
  frame->SetSizeDelta({600, 320});
  auto* panel = root.AddComponent<UIEquipPresetPanel>();
  // Index 0 must be the normal view and index 1 the look view, as ViewOf and the select calls
  // assume.
  panel->uiEquipPresetArray[0] = UIEquipPreset::BuildTemplate("NormalPreset", root.transform(), -150);
  panel->uiEquipPresetArray[1] = UIEquipPreset::BuildTemplate("LookPreset", root.transform(), 150);
  panel->_eventTrigger = root.AddComponent<engine::EventTrigger>();
  panel->_tutorialEquipPreset1Btn = UiParts::Button(root.transform(), "TutorialPreset1", {60, 24}, {150, -150});
  // Shares the look view's centre at x 150, so it lies over that view when shown. It starts hidden
  // until the set-up and UpdateContentsLock decide.
  panel->_contentsLockButton = UiParts::Button(root.transform(), "ContentsLock", {280, 300}, {150, 0});
  panel->_contentsLockButton->sceneObject()->SetActive(false);
}
