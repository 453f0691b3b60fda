#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vector3Int.h"
#include "net/session/model/BaseSource.h"

namespace Data::PrivateLand {

class DataPlacementObject;

// A new object the edit tools place; the values stay until the next fill.
class SourcePrivateLandObjectCreate : public Core::DataObserver::BaseSource<SourcePrivateLandObjectCreate> {
 public:
  SourcePrivateLandObjectCreate& Set(std::int32_t objectId, std::int64_t itemId, std::int32_t objectKey,
                                     std::int32_t parentObjectId, std::int32_t panelId,
                                     const engine::Vector3Int& worldPosition, const engine::Vector3Int& localTile,
                                     std::int32_t rotate, std::int32_t batchDepth, const std::string& objectType);
  // A copy of a placed object at another tile (paste).
  SourcePrivateLandObjectCreate& Set(std::int32_t objectId, const engine::Vector3Int& localTile,
                                     const DataPlacementObject& object);

  std::int32_t ObjectId = 0;
  std::int64_t ItemId = 0;
  std::int32_t ObjectKey = 0;
  std::int32_t ParentObjectId = 0;
  std::int32_t AttachedPanelId = 0;
  engine::Vector3Int WorldPosition;
  engine::Vector3Int LocalTile;
  std::int32_t Rotate = 0;
  std::int32_t BatchDepth = 0;
  std::string ObjectType;
};

}  // namespace Data::PrivateLand
