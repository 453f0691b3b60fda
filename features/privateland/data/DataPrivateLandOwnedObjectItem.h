#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GameItemData;
class GameStructureData;

namespace KVNF {
class InvenItem;
}

namespace PrivateLand {
struct ObjectViewSettingData;
}

namespace Data::PrivateLand {

// One placeable item of the housing inventory, with the ids of the objects
// placed from it. Unlike a placed object, an item of type "Wallpaper" or
// "Floorpaper" is not a texture.
class DataPrivateLandOwnedObjectItem {
 public:
  explicit DataPrivateLandOwnedObjectItem(std::shared_ptr<const KVNF::InvenItem> item);

  DataPrivateLandOwnedObjectItem& Initialize(std::shared_ptr<const KVNF::InvenItem> item);
  void AddPlacementObjectId(std::int32_t id) { placementIds_.push_back(id); }
  // Removes the first occurrence.
  void RemovePlacementObjectId(std::int32_t id);
  // Removes every id the list holds.
  void RemoveAllPlacementObjectId(const std::vector<std::int32_t>& ids);
  bool ExistsPlacementObjectId(std::int32_t id) const;
  void SetBookmark(bool value) { IsBookmark = value; }

  bool IsBookmark = false;
  std::shared_ptr<const KVNF::InvenItem> InventoryItem;
  std::shared_ptr<const GameItemData> ItemTable;
  std::shared_ptr<const GameStructureData> ObjectTable;
  std::shared_ptr<const ::PrivateLand::ObjectViewSettingData> ObjectSettingData;

  const std::vector<std::int32_t>& PlacementObjectsId() const { return placementIds_; }
  int PlacementCount() const { return static_cast<int>(placementIds_.size()); }
  bool IsPlacement() const { return !placementIds_.empty(); }
  std::int32_t ObjectTableKey() const;
  std::int64_t ItemId() const;
  std::int32_t ItemKey() const;
  std::int64_t ItemCount() const;
  // Empty without item row.
  std::string ItemType() const;
  std::string Name() const;
  std::string IconName() const;
  std::string TemplateName() const;
  // "bp" when the structure row or its cost type is missing.
  std::string CostType() const;
  std::int32_t Cost() const;
  std::int32_t Layer() const;
  bool IsInHouseObject() const;
  bool IsTexture() const;
  bool IsWallpaper() const;
  bool IsFloorpaper() const;
  bool IsWallDeco() const { return ItemType() == "walldeco"; }
  bool IsSeed() const { return ItemType() == "seed"; }

 private:
  std::vector<std::int32_t> placementIds_;
};

}  // namespace Data::PrivateLand
