/*
 * Fills the creation values that StructureCapsule::ObjectCreate turns into a structure record.
 * Both Set forms end in the long one, which overwrites every field, so nothing from an earlier
 * fill remains.
 */
#include "features/privateland/data/SourcePrivateLandObjectCreate.h"

#include "features/privateland/data/DataPlacementObject.h"

namespace Data::PrivateLand {

SourcePrivateLandObjectCreate& SourcePrivateLandObjectCreate::Set(
    std::int32_t objectId, std::int64_t itemId, std::int32_t objectKey, std::int32_t parentObjectId,
    std::int32_t panelId, const engine::Vector3Int& worldPosition, const engine::Vector3Int& localTile,
    std::int32_t rotate, std::int32_t batchDepth, const std::string& objectType) {
  ObjectId = objectId;
  ItemId = itemId;
  ObjectKey = objectKey;
  ParentObjectId = parentObjectId;
  AttachedPanelId = panelId;
  WorldPosition = worldPosition;
  LocalTile = localTile;
  Rotate = rotate;
  BatchDepth = batchDepth;
  ObjectType = objectType;
  return *this;
}

SourcePrivateLandObjectCreate& SourcePrivateLandObjectCreate::Set(std::int32_t objectId,
                                                                  const engine::Vector3Int& localTile,
                                                                  const DataPlacementObject& object) {
  // The copy takes the parent, panel and rotation the object currently shows, with only the y part
  // of the rotation. World position is left at its default and batch depth at 0, so the given
  // local tile places the copy.
  return Set(objectId, object.ItemId, object.ObjectTableKey(), object.ViewParentObjectId, object.ViewAttachedPanelId,
             {}, localTile, object.ViewRotate.y, 0, object.ObjectType);
}

}  // namespace Data::PrivateLand
