/*
 * Gives the session one replaceable access point to skill slots, summon and groggy slots, fired
 * skill ranges and the skill HUD. The defaults are inert: commands pass their name and simple
 * arguments to Note, while queries answer false or an empty optional. Callers reach the current
 * implementation through Get, and Install puts one in place.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "net/session/SessionServiceBase.h"
#include "util/SkillSlotType.h"

namespace KVNF {
// Forward declarations are enough because both types are used only by reference or pointer; an
// override that reads their fields needs the full record headers.
class Skill;
class ThumbnailMonster;
}  // namespace KVNF

// A slot of the control actor's static slot list (GameSkillSlot).
struct MirelSkillSlotInfo {
  SkillSlotType slotType = SkillSlotType::None;
  int slotIndex = 0;
  int actor_key = 0;
};

// What the session uses of combat and skills: the play scene's skill slot
// manager, the control actor's static slot list, fired skill ranges and the
// skill HUD.
class CombatServices : public SessionServiceBase {
 public:
  static CombatServices& Get() { return SessionServiceSlot<CombatServices>::Get(); }
  static void Install(CombatServices* s) { SessionServiceSlot<CombatServices>::Install(s); }

  // ---- MirelSkillSlotManager (of the play scene) ----
  virtual bool HasSkillSlotManager() { return false; }
  virtual void InitSkillSlots() { Note("InitSkillSlots"); }
  virtual void SetActiveWeaponSkillSlot(int weaponType) { Note("SetActiveWeaponSkillSlot", weaponType); }
  virtual void PushSkillSlot(int key, int slot, int weaponType, SkillSlotType slotType) {
    Note("PushSkillSlot", key, slot, weaponType, static_cast<int>(slotType));
  }
  // The default leaves the skill's content out of its note and passes on the key, weapon type and
  // slot type number.
  virtual void UpdateSkillSlot(int key, int weaponType, const KVNF::Skill& skill, SkillSlotType slotType) {
    (void)skill;
    Note("UpdateSkillSlot", key, weaponType, static_cast<int>(slotType));
  }
  // The key is 64 bits wide here but int in PushSkillSlot and UpdateSkillSlot, so a larger value
  // has no counterpart there.
  virtual void RemoveSkillSlot(std::int64_t key) { Note("RemoveSkillSlot", key); }
  virtual void ResetActiveSkillSlotUI(int slot) { Note("ResetActiveSkillSlotUI", slot); }
  virtual void ResetSkillSlotReserveServerStatus() { Note("ResetSkillSlotReserveServerStatus"); }
  virtual void ActiveSummonMonsterSlotIcon(bool active, int slot, int actorKey) {
    Note("ActiveSummonMonsterSlotIcon", active, slot, actorKey);
  }
  // A null thumbnail clears the slot's monster.
  virtual void UpdateSummonMonsterSlot(int slot, const KVNF::ThumbnailMonster* thumbnail) {
    // The pointer is tested, not dereferenced, so the note tells only whether a monster was given.
    Note("UpdateSummonMonsterSlot", slot, thumbnail != nullptr);
  }

  // ---- MirelControlActorSkillSlot (static slot list) ----
  virtual void RemoveSlot(int slot, SkillSlotType slotType) { Note("RemoveSlot", slot, static_cast<int>(slotType)); }
  // An empty result means no slot was found. The slot comes back as a copy, so changing it does
  // not alter the slot list.
  virtual std::optional<MirelSkillSlotInfo> GetSlotByKey(int key) {
    (void)key;
    return std::nullopt;
  }
  virtual std::optional<MirelSkillSlotInfo> GetSummonSlot(int slot) {
    (void)slot;
    return std::nullopt;
  }
  // The default stores nothing, so GetSummonSlot still returns an empty result afterwards.
  virtual void SetSummonSlotActorKey(int slot, int actorKey) { Note("SetSummonSlotActorKey", slot, actorKey); }
  virtual std::optional<MirelSkillSlotInfo> GetGroggySlotBySlotIndex(int index) {
    (void)index;
    return std::nullopt;
  }
  virtual void SetGroggySlotActorKey(int index, int actorKey) { Note("SetGroggySlotActorKey", index, actorKey); }

  // ---- MirelFiredSkillRangeManager ----
  virtual void ClearFiredSkillRanges() { Note("ClearFiredSkillRanges"); }

  // ---- UISkillHUDPanel (the open one) ----
  virtual bool HasSkillHud() { return false; }
  virtual void InitSkillHud() { Note("InitSkillHud"); }
  virtual void SetStatusPKBtn(bool value) { Note("SetStatusPKBtn", value); }
  virtual void ShowBossAppearTimeGage(int status, std::int64_t current, std::int64_t max, float hpRatio) {
    Note("ShowBossAppearTimeGage", status, current, max, hpRatio);
  }
  virtual void HideBossAppearTimeGage() { Note("HideBossAppearTimeGage"); }
  virtual void ChangeSkillHudPrologue(bool value) { Note("ChangeSkillHudPrologue", value); }
};
