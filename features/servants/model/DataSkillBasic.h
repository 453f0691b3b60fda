#pragma once

#include <cstdint>
#include <string>

namespace Data::Skill {

// The shared description of one servant skill key, from its skill row and
// the servant skill control table; without a skill row only the key is set.
class DataSkillBasic {
 public:
  explicit DataSkillBasic(std::int32_t skillKey);

  std::int32_t SkillKey = 0;
  std::string Name;
  std::int32_t SortOrder = 0;
  std::string Attribute;
  std::string IconPath;
  std::int32_t MaxLevel = 0;
  float CoolTime = 0;
  std::string ToolTipKey;

  // The skill's mark for a servant: "P" passive; "U" for the servant's
  // fifth skill slot and "A" for the others of the active use type; "".
  std::string GetUsingType(std::int32_t actorKey) const;

 private:
  std::int32_t _useType = 0;
};

}  // namespace Data::Skill
