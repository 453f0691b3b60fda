/*
 * Gathers the fixed data of one skill key from its skill row and the highest level in the control
 * table, and derives the use mark for a given servant from it.
 */
#include "features/servants/model/DataSkillBasic.h"

#include "data/rows/GameActorData.h"
#include "data/rows/GamePMSControlData.h"
#include "data/rows/GameSkillData.h"
#include "services/StringsFace.h"

namespace Data::Skill {

namespace {
constexpr std::int32_t kActiveUse = 1;
constexpr std::int32_t kPassiveUse = 2;
}  // namespace

DataSkillBasic::DataSkillBasic(std::int32_t skillKey) : SkillKey(skillKey) {
  const auto row = GameSkillData::Find(skillKey);
  if (!row) return;
  Name = StringsFace::Text(row->skillNameString.str());
  SortOrder = row->skillNum;
  Attribute = row->Attribute.str();
  IconPath = row->skillIcon.str() + ".png";
  MaxLevel = GamePMSControlData::GetMaxLevel(skillKey);
  // The row counts in thousandths: 1500 becomes 1.5.
  CoolTime = static_cast<float>(row->skillCoolTime) * 0.001f;
  ToolTipKey = row->skillToolTip.str();
  _useType = row->skillSectionKey;
}

std::string DataSkillBasic::GetUsingType(std::int32_t actorKey) const {
  if (_useType == kPassiveUse) return "P";
  if (_useType != kActiveUse) return "";
  const auto actor = GameActorData::Find(actorKey);
  // An unknown servant gives slot key 0, so an active skill with a nonzero key is marked "A".
  const std::int32_t fifth = actor ? actor->skillEquipSlot5 : 0;
  return SkillKey == fifth ? "U" : "A";
}

}  // namespace Data::Skill
