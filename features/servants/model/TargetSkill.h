#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/servants/model/DataSkill.h"
#include "features/servants/model/SourceServantSkillLevelUp.h"
#include "features/servants/model/SourceServantSkillSelect.h"
#include "features/servants/model/SourceSkill.h"
#include "net/session/model/BaseTarget.h"
#include "net/session/model/ITarget.h"

namespace Data::Skill {

// Every known (servant, skill) pair in the order first seen, and the skill
// shown in detail (a placeholder of actor 0 and skill 0 until one is chosen).
class TargetSkill : public Core::DataObserver::BaseTarget<TargetSkill>,
                    public Core::DataObserver::ITarget<Servant::SourceSkill, Servant::SourceServantSkillSelect,
                                                       Servant::SourceServantSkillLevelUp> {
 public:
  TargetSkill();

  std::shared_ptr<DataSkill> ViewSkill;

  // The servant's skills, highest sort order first.
  std::vector<std::shared_ptr<DataSkill>> GetSkillsByActorKey(std::int32_t actorKey) const;
  DataSkill* GetSkillBySkillKey(std::int32_t actorKey, std::int32_t skillKey) const;
  DataSkill* GetSkillByIndex(std::int32_t actorKey, int index) const;
  int GetSkillCountByActorKey(std::int32_t actorKey) const;
  DataSkill& GetOrCreateSkill(std::int32_t actorKey, std::int32_t skillKey);

  void OnUpdate(Servant::SourceSkill& source) override;
  void OnUpdate(Servant::SourceServantSkillSelect& source) override;
  void OnUpdate(Servant::SourceServantSkillLevelUp& source) override;

 private:
  std::shared_ptr<DataSkill> Find(std::int32_t actorKey, std::int32_t skillKey) const;

  std::vector<std::shared_ptr<DataSkill>> _skills;
};

}  // namespace Data::Skill
