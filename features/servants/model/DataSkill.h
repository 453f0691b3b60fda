#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/servants/model/DataConsolidation.h"
#include "features/servants/model/DataSkillBasic.h"
#include "features/servants/model/DataState.h"
#include "net/session/model/DataItemValue.h"

namespace KVNF {
class Skill;
class sc_skill_lvup_summoned_monster_res;
}  // namespace KVNF

namespace Data::Skill {

// One skill of one servant: its level and state as the server sent them,
// the tooltip texts of this level and the next, and what the next level
// requires and costs against what the player owns.
class DataSkill {
 public:
  DataSkill(std::int32_t actorKey, std::int32_t skillKey);

  std::int32_t ActorKey = 0;
  std::int32_t Level = 0;
  std::int32_t AddedLevel = 0;
  std::int32_t AttributeRank = 0;
  bool IsNew = false;
  DataState State;
  // The server sent the skill's state record (State is zeros without one).
  bool HasState = false;
  std::shared_ptr<const DataSkillBasic> Basic;
  std::string UseType;
  std::string Description;
  std::int32_t RequireActorLevel = 0;
  std::int32_t RequireActorRank = 0;
  DataItemValue NeedMana;
  DataItemValue NeedAttributeStone;
  DataItemValue NeedSoulStone;
  DataItemValue OwnedMana;
  DataItemValue OwnedAttributeStone;
  DataItemValue OwnedSoulStone;
  std::string DescriptionNext;
  std::string AttributeStoneItemIconPath;

  DataSkill& Set(const KVNF::Skill& skill);
  // Applies the reply's updated skill when it has one.
  DataSkill& Set(const KVNF::sc_skill_lvup_summoned_monster_res* reply);
  void SetLevelUpResources(std::int32_t skillKey, std::int32_t targetLevel);
  void SetNeedItem(std::int32_t itemKey, std::int64_t count);
  void SetOwnedItem(std::int32_t itemKey);

  std::int32_t SkillKey() const { return Basic->SkillKey; }
  const std::string& IconPath() const { return Basic->IconPath; }
  const std::string& Attribute() const { return Basic->Attribute; }
  const std::string& Name() const { return Basic->Name; }
  std::int32_t SortOrder() const { return Basic->SortOrder; }
  std::int32_t MaxLevel() const { return Basic->MaxLevel; }
  const std::string& ToolTipKey() const { return Basic->ToolTipKey; }
  const std::vector<DataConsolidation>& Consolidation() const { return _consolidation; }

  bool IsMaxLevel() const { return Level == Basic->MaxLevel; }
  bool IsLearned() const { return Level > 0; }
  bool IsCanLevelUp() const;

 private:
  std::string Tooltip(std::int32_t level) const;

  std::vector<DataConsolidation> _consolidation;
};

}  // namespace Data::Skill
