#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/Vector3Int.h"
#include "net/session/model/BaseSource.h"

namespace Data::PrivateLand {

// A change of an object's shown placement or machine values by the edit
// tools; marked only for an object id other than 0.
class SourcePlacementObjecChange : public Core::DataObserver::BaseSource<SourcePlacementObjecChange> {
 public:
  SourcePlacementObjecChange& Set(std::int32_t objectId, std::optional<engine::Vector3Int> localPosition,
                                  std::optional<std::int32_t> deltaRotate);
  SourcePlacementObjecChange& SetGameMachineState(std::int32_t objectId, std::int32_t state);
  SourcePlacementObjecChange& SetGameMachineCoin(std::int32_t objectId, std::int64_t coin);

  std::int32_t ObjectId = 0;
  std::optional<engine::Vector3Int> LocalPosition;
  std::optional<std::int32_t> DeltaRotate;
  std::optional<std::int32_t> GameMachineState;
  std::optional<std::int64_t> GameMachineCoin;

 protected:
  void OnReset() override;
};

}  // namespace Data::PrivateLand
