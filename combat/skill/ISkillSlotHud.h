#pragma once

#include "combat/skill/SkillKinds.h"
#include "engine/math/Vector3.h"
#include "util/SkillSlotType.h"

class GameSkillSlot;

// The skill HUD as the skill slot manager drives it: the icons of the slots
// it places, refreshes and removes, the slot particles and the buttons'
// enable state. The manager asks for the open HUD on every step and skips
// the step when none is open.
class ISkillSlotHud {
 public:
  virtual ~ISkillSlotHud() = default;

  // The slot list was emptied: the weapon-skill icon goes away.
  virtual void HideWeaponSkillSlotIcon() = 0;
  // The server placed `slot` (key, index and weapon type as given).
  virtual void OnPushSkillSlot(int key, int slotIndex, int weaponType, const GameSkillSlot& slot) = 0;
  // The server refreshed `slot`; false when the refresh ends there (the
  // revive slot), so that no click status follows.
  virtual bool OnUpdateSkillSlot(int key, int weaponType, const GameSkillSlot& slot) = 0;
  // `slot` leaves the list: its icon is reset.
  virtual void ResetSkillSlotIcon(const GameSkillSlot& slot) = 0;
  virtual void ShowUISkillSlotParticle(int slotIndex, SkillSlotType slotType, int weaponType,
                                       SkillSlotParticleType type, float playTime) = 0;
  virtual void ResetActiveSkillSlotUI(int slotIndex) = 0;
  virtual void SetActiveSkillUISkillSlot(int weaponType) = 0;
  virtual void PlayAnimationUIActiveSkillSlot() = 0;
  virtual void SetAllEnableSlot() = 0;
  virtual void SetAllDisableSlot() = 0;
  virtual void ShowSummonMonsterSlotIcon(int slotIndex, bool value, int actorKey) = 0;
  // A selectable skill aims with the skill stick, opened at the slot.
  virtual void ShowSkillDPad(const engine::Vector3& iconPosition) = 0;
};
