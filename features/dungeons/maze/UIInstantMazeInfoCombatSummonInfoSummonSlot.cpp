/*
 * Builds a square servant slot and switches it between an empty look with a plus sign and a filled
 * look with a servant's portrait. The whole slot is one button, whose listener is added once and
 * reads the callback and index stored by the latest SetData. SetData hides the lock mark, so
 * SetLock has to come after it.
 */
#include "features/dungeons/maze/UIInstantMazeInfoCombatSummonInfoSummonSlot.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichTextLabel.h"
#include "services/PlatformFace.h"
#include "services/ServantsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

UIInstantMazeInfoCombatSummonInfoSummonSlot* UIInstantMazeInfoCombatSummonInfoSummonSlot::Build(
    engine::Transform* parent, int index, float x) {
  const std::string name = "summonSlot" + std::to_string(index);
  engine::Button* button = UiParts::Button(parent, name.c_str(), {110, 110}, {x, 0}, UITheme::kNavyPanel);
  auto* slot = button->sceneObject()->AddComponent<UIInstantMazeInfoCombatSummonInfoSummonSlot>();
  engine::Transform* root = button->sceneObject()->transform();
  slot->_selectButton = button;
  slot->_inactiveObject = UiParts::Rect(root, "inactive", {110, 110}, {0, 0});
  UiParts::RichLabel(slot->_inactiveObject->transform(), "plus", {110, 110}, {0, 0}, 40)->SetText("+");
  slot->_activeObject = UiParts::Rect(root, "active", {110, 110}, {0, 0});
  slot->_servantItem = UiParts::Rect(root, "servantItem", {110, 110}, {0, 0});
  ServantsFace::Get().BuildServantSlot(*slot->_servantItem);
  // The servants' slot takes touches of its own (its toggle); drawn inside
  // the slot's button it leaves every tap to that button.
  slot->_servantItem->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  slot->_lockObject = UiParts::Rect(root, "lock", {110, 110}, {0, 0});
  UiParts::RichLabel(slot->_lockObject->transform(), "lockLabel", {110, 40}, {0, 0}, 18)->SetText("X");
  return slot;
}

void UIInstantMazeInfoCombatSummonInfoSummonSlot::SetData(int slotIndex,
                                                          const Data::InstantMaze::DataSummonInfo* info,
                                                          ClickEvent onClick) {
  // The listener is added on the first call only; one per call would make a single tap report as
  // often as SetData had run.
  if (!_isInit && _selectButton) {
    _isInit = true;
    engine::Ref<UIInstantMazeInfoCombatSummonInfoSummonSlot> self(this);
    EngineEventExtensions::AddListener(_selectButton->onClick, [self] {
      // The slot and its callback are looked up at the time of the tap, and the tap does nothing
      // if either is missing.
      UIInstantMazeInfoCombatSummonInfoSummonSlot* slot = self.Get();
      if (slot && slot->_clickEvent) slot->_clickEvent(slot->_slotIndex);
    }, UISoundType::ButtonClick);
  }
  // Replaced on every call, filled or empty: after SetData(2, ...) a tap passes 2, whatever index
  // the slot had before.
  _clickEvent = std::move(onClick);
  _slotIndex = slotIndex;
  // Everything is switched off first, so each path below turns on just what it needs and nothing
  // stays from the previous servant.
  _servantItem->SetActive(false);
  _lockObject->SetActive(false);
  _inactiveObject->SetActive(false);
  _activeObject->SetActive(false);
  // No info and an actor key of 0 both count as empty. The callback is already stored, so an empty
  // slot can still report a tap.
  if (!info || info->ActorKey() == 0) {
    _inactiveObject->SetActive(true);
    return;
  }
  _activeObject->SetActive(true);
  _servantItem->SetActive(true);
  ServantsFace::Get().ShowServantSlot(*_servantItem, info->SummonData);
}

// Locking shows the mark, hides the plus sign and stops the button from taking touches. SetData
// does not change the button's state, so a locked slot needs SetLock(false) before it can be
// tapped again.
void UIInstantMazeInfoCombatSummonInfoSummonSlot::SetLock(bool isLock) {
  _lockObject->SetActive(isLock);
  if (_selectButton) _selectButton->SetInteractable(!isLock);
  _inactiveObject->SetActive(!isLock);
}
