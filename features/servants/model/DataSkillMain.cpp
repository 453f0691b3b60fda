/*
 * Hands out one shared description per skill key, so skills with the same key point to the same
 * object.
 */
#include "features/servants/model/DataSkillMain.h"

#include "features/servants/model/TargetSkill.h"

namespace Data::Skill {

TargetSkill* DataSkillMain::Skill() { return TargetSkill::Get(); }

std::shared_ptr<const DataSkillBasic> DataSkillMain::GetSkillBasic(std::int32_t skillKey) {
  // A new key inserts an empty pointer, filled just below.
  auto& basic = _skillBasics[skillKey];
  if (!basic) basic = std::make_shared<const DataSkillBasic>(skillKey);
  return basic;
}

}  // namespace Data::Skill
