/*
 * Holds one edit-tool change to a placed object until it is published: the object's id and the
 * values that were given.
 */
#include "features/privateland/data/SourcePlacementObjecChange.h"

namespace Data::PrivateLand {

SourcePlacementObjecChange& SourcePlacementObjecChange::Set(std::int32_t objectId,
                                                            std::optional<engine::Vector3Int> localPosition,
                                                            std::optional<std::int32_t> deltaRotate) {
  // Id 0 lowers the mark and returns before anything is stored.
  SetIsUpdate(objectId != 0);
  if (objectId == 0) return *this;
  ObjectId = objectId;
  // An empty optional is stored as well and replaces the value of an earlier call.
  LocalPosition = localPosition;
  DeltaRotate = deltaRotate;
  return *this;
}

SourcePlacementObjecChange& SourcePlacementObjecChange::SetGameMachineState(std::int32_t objectId,
                                                                            std::int32_t state) {
  ObjectId = objectId;
  GameMachineState = state;
  return *this;
}

SourcePlacementObjecChange& SourcePlacementObjecChange::SetGameMachineCoin(std::int32_t objectId, std::int64_t coin) {
  ObjectId = objectId;
  GameMachineCoin = coin;
  return *this;
}

// Empties each value, so a position or coin count from one change cannot show up with the next
// object.
void SourcePlacementObjecChange::OnReset() {
  ObjectId = 0;
  LocalPosition.reset();
  DeltaRotate.reset();
  GameMachineState.reset();
  GameMachineCoin.reset();
}

}  // namespace Data::PrivateLand
