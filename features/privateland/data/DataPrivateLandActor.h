#pragma once

#include <cstdint>
#include <string>

namespace Data::PC {

// The field actor that stands for a placed working object of a land: the
// object, the actor's instance id and guid, and the capsule it stands in.
struct DataPrivateLandActor {
  std::int32_t ObjectId = 0;
  std::int64_t ActorId = 0;
  std::string ActorGuid;
  std::string CapsuleId;
  // Told apart from an older record of the same values: the target numbers
  // each record it takes (0 before that).
  std::uint64_t Serial = 0;
};

}  // namespace Data::PC
