#pragma once

#include <cstdint>

#include "net/session/model/BaseSource.h"

namespace Data::Servant {

// The servant source of the skill a screen shows in detail.
class SourceServantSkillSelect : public Core::DataObserver::BaseSource<SourceServantSkillSelect> {
 public:
  // Names the (servant, skill) pair and pushes it at once.
  static void Run(std::int32_t actorKey, std::int32_t skillKey) {
    SourceServantSkillSelect& source = Get();
    source.ActorKey = actorKey;
    source.SkillKey = skillKey;
    source.Update();
  }

  std::int32_t ActorKey = 0;
  std::int32_t SkillKey = 0;

 protected:
  void OnReset() override {
    ActorKey = 0;
    SkillKey = 0;
  }
};

}  // namespace Data::Servant
