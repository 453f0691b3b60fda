/*
 * Carries a skill level-up reply to the targets, whatever its result code, so a target has to
 * check the result itself.
 */
#pragma once

#include <optional>

#include "net/connector/records/skill.pb.h"
#include "net/session/model/BaseSource.h"

namespace Data::Servant {

// The servant source of a skill level-up reply.
class SourceServantSkillLevelUp : public Core::DataObserver::BaseSource<SourceServantSkillLevelUp> {
 public:
  SourceServantSkillLevelUp& Set(const KVNF::sc_skill_lvup_summoned_monster_res* reply) {
    SetIsUpdate(reply != nullptr);
    // The reply is copied, so the caller's message may go away afterwards; null leaves the stored
    // one.
    if (reply) _skill = *reply;
    return *this;
  }
  const std::optional<KVNF::sc_skill_lvup_summoned_monster_res>& Skill() const { return _skill; }

 protected:
  void OnReset() override { _skill.reset(); }

 private:
  std::optional<KVNF::sc_skill_lvup_summoned_monster_res> _skill;
};

}  // namespace Data::Servant
