/*
 * Fills a skill slot from the server's skill message, joined with the player's own skill of the
 * same key.
 */
#include "combat/skill/GameSkillSlot.h"

#include "actor/GameSkillManage.h"
#include "actor/MirelControlActor.h"
#include "engine/core/Log.h"

namespace {

// Counts and times of the server below 0 read as 0.
int NotNegative(int value, const char* field, int key) {
  if (value >= 0) return value;
  engine::Log::Warning("Combat", "skill {} has a negative {} ({}); read as 0", key, field, value);
  return 0;
}

}  // namespace

// Returns null, with the slot left as it was, when there is no local player or the player lacks
// the skill. On success it returns the slot itself.
GameSkillSlot* GameSkillSlot::SetData(const KVNF::Skill& skillData, SkillSlotType type,
                                      const KVNF::ThumbnailMonster* thumbnail_monster) {
  MirelControlActor* self = MirelControlActor::Get();
  if (!self) return nullptr;
  std::shared_ptr<MirelSkill> skill = self->SkillManage().Get(skillData.key());
  if (!skill) return nullptr;
  gameSkill = std::move(skill);
  gameSkillRaw = skillData;
  // Written to the skill and not to the slot, so other holders of the same skill object see the
  // change, as they do the level below.
  if (type == SkillSlotType::SummonSpawnSkill) gameSkill->skillUseType = SkillUseType::Direct_None;
  gameSkill->Level = skillData.level();
  const KVNF::Skill_Active& active = skillData.active();
  const int key = skillData.key();
  state = active.state();
  // Negative values are logged and stored as 0: a duration of -3 becomes 0.
  duration = static_cast<float>(NotNegative(active.duration(), "duration", key));
  max_duration = static_cast<float>(NotNegative(active.max_duration(), "max_duration", key));
  count = NotNegative(active.count(), "count", key);
  max_count = NotNegative(active.max_count(), "max_count", key);
  coolTime = static_cast<float>(NotNegative(active.cooltime(), "cooltime", key));
  can_cancel = active.can_cancel();
  slotType = type;
  if (thumbnail_monster) {
    actor_key = thumbnail_monster->actor_key();
    level = thumbnail_monster->level();
    rank = thumbnail_monster->rank();
    summon_status = thumbnail_monster->status();
  }
  return this;
}
