#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "features/servants/model/DataSkillBasic.h"

namespace Data::Skill {

class TargetSkill;

// The servant skills' static access: the skill target the observer holds
// and the shared description of each skill key, made on first request and
// kept for the run.
class DataSkillMain {
 public:
  static TargetSkill* Skill();
  static std::shared_ptr<const DataSkillBasic> GetSkillBasic(std::int32_t skillKey);
  // Forgets the descriptions (the static data was replaced; tests).
  static void Clear() { _skillBasics.clear(); }

 private:
  static inline std::map<std::int32_t, std::shared_ptr<const DataSkillBasic>> _skillBasics;
};

}  // namespace Data::Skill
