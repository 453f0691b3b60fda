#pragma once

#include <memory>

#include "actor/MirelSkill.h"
#include "combat/skill/SkillKinds.h"
#include "net/connector/records/shared_items.pb.h"
#include "util/SkillSlotType.h"

// One skill slot of the local player (a HUD button): the server's skill
// record, the cool-down state and the click status.
class GameSkillSlot {
 public:
  static constexpr int kWeaponNone = 4;  // WeaponItemType.None

  int weaponType = kWeaponNone;
  int state = 0;
  float duration = 0.0f;
  float max_duration = 0.0f;
  float coolTime = 0.0f;
  int count = 0;
  int slotIndex = 0;
  int max_count = 0;
  bool can_cancel = false;
  int actor_key = 0;
  int level = 0;
  int rank = 0;
  int summon_status = 0;
  int skillKey = 0;
  KVNF::Skill gameSkillRaw;
  std::shared_ptr<MirelSkill> gameSkill;
  SkillSlotClickStatus clickStatus = SkillSlotClickStatus::None;
  SkillSlotType slotType = SkillSlotType::None;

  // Fills the slot from a server skill record with the local player's
  // record of the skill; none (the slot unchanged) without a local player
  // or when the skill has no record.
  GameSkillSlot* SetData(const KVNF::Skill& skillData, SkillSlotType type,
                         const KVNF::ThumbnailMonster* thumbnail_monster);
  void SetUseStatus(SkillSlotClickStatus status) { clickStatus = status; }
  SkillSlotClickStatus GetUseStatus() const { return clickStatus; }
};
