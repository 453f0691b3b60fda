#pragma once

#include <cstdint>

#include "services/ServantsFace.h"

// One servant place of a collection: the servant it asks for and the
// lowest rank and level a registered servant must have (below 1: none).
struct CollectionSummonInfo {
  std::int32_t ActorKey = 0;
  std::int32_t Rank = 0;
  std::int32_t Level = 0;

  // The rank and level test alone, whatever the servant is.
  bool IsServantRegisterable(const ServantsFace::OwnedServant& servant) const {
    return (Rank < 1 || servant.rank >= Rank) && (Level < 1 || servant.level >= Level);
  }
  // The servant is the one asked for and meets the rank and level.
  bool CompareRegistServant(const ServantsFace::OwnedServant& servant) const {
    return servant.actorKey == ActorKey && IsServantRegisterable(servant);
  }
};
