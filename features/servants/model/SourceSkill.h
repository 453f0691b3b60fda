#pragma once

#include <cstdint>
#include <vector>

#include <google/protobuf/repeated_ptr_field.h>

#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/BaseSource.h"

namespace Data::Servant {

// The servant source of one servant's skill records, as its details or a
// rank-up list them.
class SourceSkill : public Core::DataObserver::BaseSource<SourceSkill> {
 public:
  SourceSkill& Set(std::int32_t actorKey, const google::protobuf::RepeatedPtrField<KVNF::Skill>* skills) {
    SetIsUpdate(skills != nullptr);
    if (skills) {
      ActorKey = actorKey;
      _skills.assign(skills->begin(), skills->end());
    }
    return *this;
  }
  const std::vector<KVNF::Skill>& Skill() const { return _skills; }

  std::int32_t ActorKey = 0;

 protected:
  void OnReset() override {
    ActorKey = 0;
    _skills.clear();
  }

 private:
  std::vector<KVNF::Skill> _skills;
};

}  // namespace Data::Servant
