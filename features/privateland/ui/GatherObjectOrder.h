#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Data::PC {
class DataCrop;
}

namespace UI::PrivateLand {

// The order of the land HUD's crop list. For the owner, what ripens first
// comes first; for a visitor the crops still open to help come first, the
// longest-growing first among each.
class GatherObjectOrder {
 public:
  using Crop = std::shared_ptr<Data::PC::DataCrop>;

  struct Rules {
    bool isMine = false;
    std::int64_t myActorId = -1;  // -1: no controlled actor, nobody has helped
    std::int32_t helpLimit = 1;
  };

  // Merges the capsule's crops (in capsule order) into the shown list:
  // listed crops whose object is gone leave, a crop of an actor not listed
  // is appended, and a listed one of that actor is replaced in place.
  static void Merge(std::vector<Crop>& shown, const std::vector<std::int32_t>& capsuleObjectIds,
                    const std::vector<Crop>& capsuleCrops);
  static void Sort(std::vector<Crop>& shown, const Rules& rules);
  // A visitor can no longer help this crop.
  static bool IsClosed(const Data::PC::DataCrop& crop, const Rules& rules);
  static bool HasHelped(const Data::PC::DataCrop& crop, std::int64_t myActorId);
};

}  // namespace UI::PrivateLand
