/*
 * Counts idle time on the play scene's frames and switches between normal play and a low-power
 * screen. ManualUpdate drives it: awake, it compares the realtime clock with the last reset and
 * calls Show; asleep, it works out the character's status and pushes the cached values to the
 * screen through RefreshUI. The bag count and the potions are read in Show and again when the item
 * listeners registered there fire. Hide puts back what Show changed in the camera, the HUD, the
 * frame rate and the listeners.
 */
#include "ui/hud/menu/MirelSleepMode.h"

#include <array>

#include "actor/ActorCodes.h"
#include "core/MirelClock.h"
#include "core/MirelHelper.h"
#include "data/rows/GameItemData.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "net/session/model/DEZExtensions.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/ActorsFace.h"
#include "services/ClientCoreFace.h"
#include "services/InputCameraFace.h"
#include "services/InvenType.h"
#include "services/PlatformFace.h"
#include "ui/framework/LayerCanvasEnableType.h"
#include "ui/framework/Manager.h"
#include "ui/hud/menu/UISleepMode.h"

using Define::Inventory::kCharInven;

namespace {

constexpr int kPotionHp = 1;
constexpr int kPotionServant = 2;
constexpr int kSlotOutOfStock = 2;

// The first entry of the potion type in stock, else the first of the type.
std::optional<UseItemEntry> ChoosePotion(const std::vector<UseItemEntry>& list, int potionType) {
  // Kept so that a used-up potion still shows: with entries 11 and 12 both out of stock the result
  // is 11, and once 12 is stocked it wins although 11 comes first.
  std::optional<UseItemEntry> outOfStock;
  for (const UseItemEntry& entry : list) {
    if (entry.potionType != potionType) continue;
    if (entry.slotState != kSlotOutOfStock) return entry;
    if (!outOfStock) outOfStock = entry;
  }
  return outOfStock;
}

}  // namespace

float MirelSleepMode::ToSleepModeTimeOf(int sleepModeType) {
  static constexpr std::array<float, 3> kLimits{300.0f, 1600.0f, 3600.0f};
  // An index outside 0 to 2, such as 7, takes the first limit instead of reading past the array.
  if (sleepModeType < 0 || sleepModeType >= static_cast<int>(kLimits.size())) sleepModeType = 0;
  return kLimits[static_cast<std::size_t>(sleepModeType)];
}

void MirelSleepMode::OnDestroy() { Unsubscribe(); }

bool MirelSleepMode::IsInputHeld() {
  return engine::Input::anyKey() || engine::Input::GetMouseButton(0) || engine::Input::GetMouseButton(1) ||
         engine::Input::GetMouseButton(2);
}

void MirelSleepMode::ManualUpdate(float deltaTime) {
  _updateCheckTick += deltaTime;
  if (_updateCheckTick < _updateCheckMaxTick) return;
  // Restarts from zero, not from the remainder: frames of 0.2 s give a check every 0.6 s. The idle
  // time is not affected, as it comes from the realtime clock.
  _updateCheckTick = 0.0f;
  ActorsFace& actors = ActorsFace::Get();
  if (!IsActive() || !actors.HasControlActor()) return;
  if (_isSleepMode) {
    const std::optional<int> state = actors.CurrentStateType(actors.ControlActorId());
    // An unknown state counts as no battle, and battle is tested before death, so it wins when
    // both hold.
    const bool inBattle = state && (*state == MirelActorStateType::Skill || *state == MirelActorStateType::Skill_Casting ||
                                    *state == MirelActorStateType::Attack || *state == MirelActorStateType::Attack_End);
    if (inBattle) {
      _actorStatus = kStatusBattle;
    } else if (actors.IsControlActorDeadOrGrrogy()) {
      _actorStatus = kStatusDeadOrGroggy;
    } else {
      _actorStatus = kStatusNormal;
    }
    RefreshUI();
    return;
  }
  if (IsInputHeld()) {
    ResetCheckTime();
  } else if (MirelClock::RealtimeSinceStartup() - _checkStartUpTime > _toSleepModeTime) {
    Show();
  }
}

void MirelSleepMode::SetActiveSetType(bool active, ActiveSetType activeSetType) {
  const int bits = static_cast<int>(activeSetType);
  const bool wasAllowed = IsActive();
  _activeSetType = active ? (_activeSetType | bits) : (_activeSetType & ~bits);
  const bool allowed = IsActive();
  // Only a flip of the combined result acts: with two permissions withdrawn, giving one back
  // changes nothing.
  if (wasAllowed == allowed) return;
  if (!allowed) Hide(false);
  // Needed beside the reset in Hide, which can return early and does not run on a grant; time
  // spent blocked never counts as idle.
  ResetCheckTime();
}

void MirelSleepMode::ResetCheckTime() { _checkStartUpTime = MirelClock::RealtimeSinceStartup(); }

void MirelSleepMode::SetToSleepModeTime(float seconds, bool resetCheckTime) {
  _toSleepModeTime = seconds;
  if (resetCheckTime) ResetCheckTime();
}

void MirelSleepMode::SetScreen(UISleepMode* screen) { _screen = screen; }

void MirelSleepMode::Show() {
  _isSleepMode = true;
  // A full tick makes the next ManualUpdate refresh the screen at once instead of up to half a
  // second later.
  _updateCheckTick = _updateCheckMaxTick;
  ClientCoreFace& core = ClientCoreFace::Get();
  UISleepMode* screen = _screen.Get();
  if (!core.HasPlayScene() || !core.HasMainScene() || !screen) return;
  OnRefreshInvenItemCount();
  OnRefreshQuickSlotHPItem();
  PlatformFace::Get().HideShownEventWebview();
  Core::UI::Manager::SetEnableHud(false, Core::UI::SLEEP_MODE);
  // Handles of an earlier Show must go first; once overwritten, their listeners could no longer be
  // removed.
  Unsubscribe();
  ItemsFace& items = ItemsFace::Get();
  _changedItemHandle = items.AddChangedItemEvent(kCharInven, [] {
    if (MirelSleepMode::IsDefault()) MirelSleepMode::getDefault()->OnRefreshInvenItemCount();
  });
  if (items.HasUseItemManager())
    _useItemHandle = items.AddUseItemUpdateEvent([] {
      if (MirelSleepMode::IsDefault()) MirelSleepMode::getDefault()->OnRefreshQuickSlotHPItem();
    });
  InputCameraFace& camera = InputCameraFace::Get();
  camera.SetGameCameraEnabled(false);
  camera.SetClearCameraLayer();
  _revertFrame = engine::Time::targetFrameRate();
  engine::Time::SetTargetFrameRate(_lowFrame);
  screen->Show();
}

void MirelSleepMode::Hide(bool isOnPlaySceneDestroy) {
  _isSleepMode = false;
  if (MirelHelper::isClosingApp()) return;
  UISleepMode* screen = _screen.Get();
  // A Hide with the screen already hidden stops here, so the camera, HUD and frame rate are not
  // reverted twice.
  if (!ClientCoreFace::Get().HasMainScene() || !screen || !screen->IsShow()) return;
  Unsubscribe();
  InputCameraFace& camera = InputCameraFace::Get();
  camera.RevertCameraLayer();
  camera.SetGameCameraEnabled(true);
  ResetCheckTime();
  Core::UI::Manager::SetEnableHud(true, Core::UI::SLEEP_MODE);
  screen->Hide(isOnPlaySceneDestroy);
  if (_revertFrame != 0) engine::Time::SetTargetFrameRate(_revertFrame);
}

void MirelSleepMode::Unsubscribe() {
  ItemsFace& items = ItemsFace::Get();
  // Zero means not registered, which lets Show, Hide and OnDestroy all call this freely.
  if (_changedItemHandle != 0) items.RemoveChangedItemEvent(_changedItemHandle);
  if (_useItemHandle != 0) items.RemoveUseItemUpdateEvent(_useItemHandle);
  _changedItemHandle = 0;
  _useItemHandle = 0;
}

void MirelSleepMode::OnDestroyPlayScene() {
  // Called directly because SetActiveSetType hides only on a flip; a screen opened while another
  // permission was missing would stay up.
  Hide(false);
  SetActiveSetType(false, ActiveSetType::DEFAULT);
}

void MirelSleepMode::RefreshUI() {
  UISleepMode* screen = _screen.Get();
  if (!screen) return;
  screen->SetTimeText();
  screen->SetStatus(_actorStatus);
  screen->SetInven(_invenCurSize, _invenTotalSize);
  screen->SetPostionItem(_hpUseItem);
  screen->SetSummonPostionItem(_summonHPItem);
}

void MirelSleepMode::OnRefreshInvenItemCount() {
  ItemsFace& items = ItemsFace::Get();
  if (!items.HasItemQueryManager()) return;
  _invenCurSize = 0;
  const auto* list = items.GetInvenItemList(kCharInven);
  if (!list) return;
  for (const auto& item : *list) {
    if (!item || item->owner_actorkey() != 0) continue;
    // An equipped item in slot 0 is left out only if its row is found and is equipment; otherwise
    // it takes up bag space.
    if (item->equipped() && item->slot() == 0) {
      const auto row = GameItemData::Find(item->item().key());
      if (row && DEZExtensions::IsEquipMent(*row)) continue;
    }
    ++_invenCurSize;
  }
  _invenTotalSize = items.GetInvenMaxCount(kCharInven);
}

void MirelSleepMode::OnRefreshQuickSlotHPItem() {
  ItemsFace& items = ItemsFace::Get();
  if (!items.HasUseItemManager()) return;
  // Cleared before the list is read, so a null list empties both slots instead of keeping old
  // potions.
  _hpUseItem.reset();
  _summonHPItem.reset();
  const auto* list = items.GetUseItemList();
  if (!list) return;
  _hpUseItem = ChoosePotion(*list, kPotionHp);
  _summonHPItem = ChoosePotion(*list, kPotionServant);
}

void MirelSleepMode::OnSliderPointUpdate() {
  // The comparison keeps a drag from setting the same rate again on each slider change.
  if (_revertFrame != 0 && engine::Time::targetFrameRate() != _revertFrame)
    engine::Time::SetTargetFrameRate(_revertFrame);
}

void MirelSleepMode::OnSliderPointUp() {
  if (engine::Time::targetFrameRate() != _lowFrame) engine::Time::SetTargetFrameRate(_lowFrame);
}
