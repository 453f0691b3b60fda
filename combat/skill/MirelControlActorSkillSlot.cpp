/*
 * Keeps the local player's slots in one process-wide vector of shared pointers and answers lookups
 * by scanning it linearly. Both UpdateSlot overloads first look for a slot that already holds the
 * key and change it in place; only a new key leads to a new slot, which goes through InsertSlot.
 * Lookups give the first match in insertion order, except GetActiveSlotByWeaponType, which scans
 * from the back. A miss is a null pointer, so callers test the result before using it.
 */
#include "combat/skill/MirelControlActorSkillSlot.h"

#include <algorithm>

#include "actor/MirelControlActor.h"
#include "engine/core/Engine.h"

namespace {

using Slot = MirelControlActorSkillSlot::Slot;

// Returns a copy of the shared pointer, so the caller's slot stays alive even after it is erased
// from the list. The predicate gets a dereferenced slot, which relies on the list holding no null
// entry; InsertSlot turns null away.
template <class Pred>
Slot First(const std::vector<Slot>& slots, Pred pred) {
  const auto it = std::find_if(slots.begin(), slots.end(), [&](const Slot& s) { return pred(*s); });
  return it == slots.end() ? nullptr : *it;
}

std::vector<Slot>& Slots() {
  static std::vector<Slot> slots;
  // The handler is registered once, by the initialiser of a function-local static on the first
  // call, and empties the list when the engine resets. The lambda needs no capture because slots
  // has static storage.
  static const int reset = engine::Engine::AddResetHandler([] { slots.clear(); });
  (void)reset;
  return slots;
}

}  // namespace

std::vector<Slot>& MirelControlActorSkillSlot::lstSkillSlot() { return Slots(); }

GameSkillManage* MirelControlActorSkillSlot::ControlActorSkills() {
  MirelControlActor* self = MirelControlActor::Get();
  return self ? &self->SkillManage() : nullptr;
}

void MirelControlActorSkillSlot::ClearVariables() {
  lstSkillSlot().clear();
}

Slot MirelControlActorSkillSlot::UpdateSlot(int key, int slot_index, int weaponType, SkillSlotType slotType) {
  GameSkillManage* skills = ControlActorSkills();
  if (!skills) return nullptr;
  // The lookup ignores weaponType. A key already listed for the sword and placed again at index 2
  // for the bow therefore keeps its sword, its slot type and its place in the list; only the index
  // changes.
  Slot slot = GetSlotByKey(key);
  if (slot) {
    slot->slotIndex = slot_index;
    slot->skillKey = key;
  } else {
    slot = std::make_shared<GameSkillSlot>();
    slot->slotIndex = slot_index;
    slot->weaponType = weaponType;
    slot->skillKey = key;
    slot->slotType = slotType;
    InsertSlot(slot);
  }
  // When the player has no record of the key, gameSkill keeps what it had, so a new slot can be
  // listed and returned with a null gameSkill.
  if (std::shared_ptr<MirelSkill> skill = skills->Get(key)) slot->gameSkill = std::move(skill);
  return slot;
}

Slot MirelControlActorSkillSlot::UpdateSlot(const KVNF::Skill& skillData, int weaponType, SkillSlotType slotType,
                                            const KVNF::ThumbnailMonster* thumbnail_monster) {
  // A known key keeps its weapon type here too. When SetData fails the caller gets null, but the
  // old slot stays in the list.
  if (Slot slot = GetSlotByKey(skillData.key())) {
    return slot->SetData(skillData, slotType, thumbnail_monster) ? slot : nullptr;
  }
  auto slot = std::make_shared<GameSkillSlot>();
  // Filled before it is inserted, so a record that SetData refuses never reaches the list.
  if (!slot->SetData(skillData, slotType, thumbnail_monster)) return nullptr;
  slot->weaponType = weaponType;
  // Key and weapon type must be set before InsertSlot, which compares exactly these two.
  slot->skillKey = skillData.key();
  InsertSlot(slot);
  return slot;
}

void MirelControlActorSkillSlot::InsertSlot(const Slot& gameSkillSlot) {
  if (!gameSkillSlot) return;
  // A duplicate is dropped silently and the slot already listed wins; the caller's object is then
  // not the one that later lookups return.
  const bool taken = First(lstSkillSlot(), [&](const GameSkillSlot& s) {
                       return s.skillKey == gameSkillSlot->skillKey && s.weaponType == gameSkillSlot->weaponType;
                     }) != nullptr;
  if (!taken) lstSkillSlot().push_back(gameSkillSlot);
}

void MirelControlActorSkillSlot::RemoveSlot(int key) {
  std::vector<Slot>& slots = lstSkillSlot();
  // Erases at most one slot, the first with the key; the same key on another weapon stays.
  const auto it = std::find_if(slots.begin(), slots.end(), [&](const Slot& s) { return s->skillKey == key; });
  if (it != slots.end()) slots.erase(it);
}

void MirelControlActorSkillSlot::RemoveSlot(int slotIndex, SkillSlotType curSlotType) {
  std::vector<Slot>& slots = lstSkillSlot();
  const auto it = std::find_if(slots.begin(), slots.end(),
                               [&](const Slot& s) { return s->slotIndex == slotIndex && s->slotType == curSlotType; });
  if (it != slots.end()) slots.erase(it);
}

bool MirelControlActorSkillSlot::IsExistSlot(int key, int weaponType, int slotIndex, SkillSlotType slotType) {
  return First(lstSkillSlot(), [&](const GameSkillSlot& s) {
           return s.skillKey == key && s.weaponType == weaponType && s.slotIndex == slotIndex && s.slotType == slotType;
         }) != nullptr;
}

Slot MirelControlActorSkillSlot::GetSlotByKey(int key) {
  return First(lstSkillSlot(), [&](const GameSkillSlot& s) { return s.skillKey == key; });
}

Slot MirelControlActorSkillSlot::GetSlotByWeaponTypeSlotIndex(int weaponType, int slotIndex, SkillSlotType slotType) {
  return First(lstSkillSlot(), [&](const GameSkillSlot& s) {
    return s.slotIndex == slotIndex && s.slotType == slotType && s.weaponType == weaponType;
  });
}

// Finds the slot that holds the same button (kind, index and weapon) with a different skill than
// skillKey.
Slot MirelControlActorSkillSlot::GetSlotNorKey(int skillKey, int slotIndex, int weaponType, SkillSlotType slotType) {
  return First(lstSkillSlot(), [&](const GameSkillSlot& s) {
    return s.slotType == slotType && s.slotIndex == slotIndex && s.weaponType == weaponType && s.skillKey != skillKey;
  });
}

Slot MirelControlActorSkillSlot::GetReviveSlot() {
  return First(lstSkillSlot(), [](const GameSkillSlot& s) { return s.slotType == SkillSlotType::Reivive; });
}

Slot MirelControlActorSkillSlot::GetSummonSlot(int slotIndex) {
  return First(lstSkillSlot(), [&](const GameSkillSlot& s) {
    return s.slotType == SkillSlotType::SummonSpawnSkill && s.slotIndex == slotIndex;
  });
}

Slot MirelControlActorSkillSlot::GetRushAttackSlot() {
  return First(lstSkillSlot(), [](const GameSkillSlot& s) { return s.slotType == SkillSlotType::RushSkill; });
}

Slot MirelControlActorSkillSlot::GetGroggySlotBySlotIndex(int slotIndex) {
  return First(lstSkillSlot(),
               [&](const GameSkillSlot& s) { return s.slotType == SkillSlotType::Groggy && s.slotIndex == slotIndex; });
}

Slot MirelControlActorSkillSlot::GetGroggySlotByActorKey(int actor_key) {
  return First(lstSkillSlot(),
               [&](const GameSkillSlot& s) { return s.slotType == SkillSlotType::Groggy && s.actor_key == actor_key; });
}

Slot MirelControlActorSkillSlot::GetAssistSlot() {
  return First(lstSkillSlot(), [](const GameSkillSlot& s) { return s.slotType == SkillSlotType::SummonActiveSkill; });
}

Slot MirelControlActorSkillSlot::GetSlotByActorKey(std::int64_t actor_key) {
  // The slot's int key is widened for the comparison, so an id beyond the int range matches
  // nothing instead of being cut down to fit.
  return First(lstSkillSlot(), [&](const GameSkillSlot& s) { return s.actor_key == actor_key; });
}

Slot MirelControlActorSkillSlot::GetSummonSlotByActorKey(std::int64_t actor_key) {
  return First(lstSkillSlot(), [&](const GameSkillSlot& s) {
    return s.slotType == SkillSlotType::SummonSpawnSkill && s.actor_key == actor_key;
  });
}

Slot MirelControlActorSkillSlot::GetSlotByArraIndex(int arrayIndex) {
  const std::vector<Slot>& slots = lstSkillSlot();
  // With two slots, 0 and 1 are valid while -1 and 2 give null.
  if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) >= slots.size()) return nullptr;
  return slots[static_cast<std::size_t>(arrayIndex)];
}

// This is the live list, not a copy: inserting or removing a slot while iterating over it
// invalidates the iteration.
const std::vector<Slot>& MirelControlActorSkillSlot::GetActorSlotList() { return lstSkillSlot(); }

Slot MirelControlActorSkillSlot::GetActiveSlotByWeaponType(int weaponType, int slotIndex) {
  const std::vector<Slot>& slots = lstSkillSlot();
  // Several active slots may share a weapon and index under different keys; going backwards makes
  // the newest of them win.
  for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
    const GameSkillSlot& s = **it;
    if (s.slotType == SkillSlotType::Active && s.weaponType == weaponType && s.slotIndex == slotIndex) return *it;
  }
  return nullptr;
}

int MirelControlActorSkillSlot::SlotCount() { return static_cast<int>(lstSkillSlot().size()); }

void MirelControlActorSkillSlot::ClearSlot(SkillSlotType slotType) {
  std::vector<Slot>& slots = lstSkillSlot();
  // The remaining slots keep their relative order, on which the first-match and last-match lookups
  // depend, but their array indices move down.
  slots.erase(std::remove_if(slots.begin(), slots.end(), [&](const Slot& s) { return s->slotType == slotType; }),
              slots.end());
}

void MirelControlActorSkillSlot::SetUseStatus(int key, SkillSlotClickStatus status) {
  // Marks the first slot with the key, the same one GetUseStatus reads; without a slot the status
  // is lost.
  if (Slot slot = GetSlotByKey(key)) slot->SetUseStatus(status);
}

SkillSlotClickStatus MirelControlActorSkillSlot::GetUseStatus(int key) {
  const Slot slot = GetSlotByKey(key);
  return slot ? slot->GetUseStatus() : SkillSlotClickStatus::None;
}

void MirelControlActorSkillSlot::ResetSkillClickStatus() {
  for (const Slot& slot : lstSkillSlot()) slot->SetUseStatus(SkillSlotClickStatus::None);
}

// The instance id plays no part: a key counts as soon as some slot holds it.
bool MirelControlActorSkillSlot::IsTalentSkill(std::int64_t, int key) { return GetSlotByKey(key) != nullptr; }
