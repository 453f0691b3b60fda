#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "actor/GameSkillManage.h"
#include "combat/skill/GameSkillSlot.h"

// The one list of the local player's skill slots, in insertion order, with
// the local player's skills. No two slots share both skill key and weapon
// type. Emptied on each field entry and rebuilt from the server's
// player-control data. Main thread only.
class MirelControlActorSkillSlot {
 public:
  using Slot = std::shared_ptr<GameSkillSlot>;

  static void ClearVariables();
  // Places a skill by key from the server's slot assignment; null without a
  // local player.
  static Slot UpdateSlot(int key, int slot_index, int weaponType, SkillSlotType slotType);
  // Refreshes a slot from a server skill record; null without a local
  // player or when the skill has no record.
  static Slot UpdateSlot(const KVNF::Skill& skillData, int weaponType, SkillSlotType slotType,
                         const KVNF::ThumbnailMonster* thumbnail_monster);
  static void InsertSlot(const Slot& gameSkillSlot);
  static void RemoveSlot(int key);
  static void RemoveSlot(int slotIndex, SkillSlotType curSlotType);
  static bool IsExistSlot(int key, int weaponType, int slotIndex, SkillSlotType slotType);
  static Slot GetSlotByKey(int key);
  static Slot GetSlotByWeaponTypeSlotIndex(int weaponType, int slotIndex, SkillSlotType slotType);
  static Slot GetSlotNorKey(int skillKey, int slotIndex, int weaponType, SkillSlotType slotType);
  static Slot GetReviveSlot();
  static Slot GetSummonSlot(int slotIndex);
  static Slot GetRushAttackSlot();
  static Slot GetGroggySlotBySlotIndex(int slotIndex);
  static Slot GetGroggySlotByActorKey(int actor_key);
  static Slot GetAssistSlot();
  static Slot GetSlotByActorKey(std::int64_t actor_key);
  static Slot GetSummonSlotByActorKey(std::int64_t actor_key);
  static Slot GetSlotByArraIndex(int arrayIndex);
  static const std::vector<Slot>& GetActorSlotList();
  // From the last slot towards the first.
  static Slot GetActiveSlotByWeaponType(int weaponType, int slotIndex);
  static int SlotCount();
  static void ClearSlot(SkillSlotType slotType);
  static void SetUseStatus(int key, SkillSlotClickStatus status);
  static SkillSlotClickStatus GetUseStatus(int key);
  static void ResetSkillClickStatus();
  static bool IsTalentSkill(std::int64_t instanceId, int key);

  // The local player's own skill records, the table its actor owns (so a
  // cast of the actor and the slot see one record). Null without a local
  // player.
  static GameSkillManage* ControlActorSkills();

 private:
  static std::vector<Slot>& lstSkillSlot();
};
