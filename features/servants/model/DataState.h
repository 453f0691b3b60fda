#pragma once

#include <cstdint>

#include "net/connector/records/shared_items.pb.h"

namespace Data::Skill {

// The active state of a servant skill, as the server last sent it.
struct DataState {
  std::int32_t State = 0;
  std::int32_t Duration = 0;
  std::int32_t MaxDuration = 0;
  std::int32_t Count = 0;
  std::int32_t MaxCount = 0;
  std::int32_t CoolTime = 0;
  bool IsCanCancel = false;

  static DataState From(const KVNF::Skill_Active& active) {
    return DataState{active.state(), active.duration(), active.max_duration(), active.count(),
                     active.max_count(), active.cooltime(), active.can_cancel()};
  }
};

}  // namespace Data::Skill
