#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3Int.h"

class GameItemData;
class GameStructureData;

namespace KVNF {
class Housing_Structure;
class InvenItem;
class PCControlPrivateStage_State_Items;
class PCInteractionAction_HousingGame;
}  // namespace KVNF

namespace PrivateLand {
struct ObjectViewSettingData;
}

namespace Data::PrivateLand {

class StructureCapsule;

// A field actor that stands for a placed working object (a game machine):
// its guid and instance id.
struct PrivateLandActorRef {
  std::string ActorGuid;
  std::int64_t ActorId = 0;
};

// One placed object of a private land: its stored placement (what the
// server last sent) and its shown placement, which the edit tools change
// freely until a temporary save and the server's next structure record.
// The object id is unique within the capsule (1 is the land itself, 0 no
// object; ids made by this client are random and may be negative); the
// item id names the housing inventory item it was placed from; the
// structure key its static row.
class DataPlacementObject {
 public:
  static constexpr std::int32_t kRootObjectId = 1;
  static constexpr const char* kRootObject = "RootObject";
  static constexpr const char* kOnTileAttach = "OnTileAttach";

  DataPlacementObject(std::weak_ptr<StructureCapsule> capsule, std::int32_t objectId);

  // Takes the stored and the shown placement from a structure record.
  // False (the object is not to be kept) when its structure or item row is
  // missing; the miss is logged.
  bool SetObject(const KVNF::Housing_Structure& structure, bool isLocalCreate);
  // The own private-land state of the object: item id, machine values.
  DataPlacementObject& Set(const KVNF::PCControlPrivateStage_State_Items& stateItem);
  // The field actor of a working object and, for a game machine, its last
  // game interaction record (null for none).
  DataPlacementObject& Set(const PrivateLandActorRef& actor, const KVNF::PCInteractionAction_HousingGame* game);
  // Undoes the unconfirmed edits: a locally created object leaves its
  // capsule, any other gets its stored placement back.
  DataPlacementObject& Reset();

  std::int32_t ObjectId = 0;
  std::int32_t ParentObjectId = 0;
  std::int32_t AttachedPanelId = 0;
  engine::Vector3Int TilePosition;
  engine::Vector3Int LocalTilePosition;
  engine::Vector3Int Rotate;  // degrees; only y is used
  std::string ObjectType;
  bool IsLocalCreate = false;
  std::int32_t ViewParentObjectId = 0;
  std::int32_t ViewAttachedPanelId = 0;
  engine::Vector3Int ViewLocalTilePosition;
  engine::Vector3Int ViewRotate;
  bool IsTempSave = false;
  std::string ActorUid;
  std::int64_t ActorId = 0;
  std::int32_t GameMachineState = 0;  // 0 open, 1 closed, 2 a game in progress
  std::int64_t GameMachineCurrentCoin = 0;
  std::int64_t ItemId = 0;
  std::shared_ptr<const KVNF::InvenItem> InvenItem;
  std::shared_ptr<const GameStructureData> ObjectTable;
  std::shared_ptr<const GameItemData> ItemTable;
  std::int64_t ViewGameMachineCoinAdd = 0;
  std::int64_t ViewGameMachineCurrentCoin = 0;
  std::int32_t ViewGameMachineState = 0;
  bool IsGameMachinePlayable = false;
  bool IsRealClose = false;

  // The capsule that holds the object; null once it is gone.
  std::shared_ptr<StructureCapsule> Capsule() const { return capsule_.lock(); }

  std::int32_t ObjectTableKey() const;
  std::int32_t ItemKey() const;
  std::string CostType() const;
  std::int32_t Cost() const;
  std::int32_t HeightLimit() const;
  std::string InteractionType() const;
  std::int64_t GameMachineMinCoin() const;
  std::int64_t GameMachineDefaultCoin() const;
  bool IsGameMachine() const;
  std::string ItemType() const;
  std::string ModelName() const;
  std::string IconPath() const;
  std::string ObjectName() const;
  bool IsInHouseObject() const;
  bool IsRoot() const { return ObjectType == kRootObject; }
  bool IsTileAttach() const { return ObjectType == kOnTileAttach; }
  bool IsTexture() const;
  bool IsWallpaper() const;
  bool IsFloorpaper() const;
  bool IsWalldeco() const { return ItemType() == "walldeco"; }
  bool IsEditable() const { return IsRoot() || ItemType() == "house"; }
  bool IsSeed() const { return ItemType() == "seed"; }
  bool IsGather() const { return InteractionType() == "gather"; }
  bool IsPcAction() const { return InteractionType() == "pc_action"; }
  bool IsInteraction() const { return !InteractionType().empty(); }
  // The capsule's id; empty without capsule.
  std::string CapsuleUid() const;
  // The object's settings: by the capsule's name for the root, by the
  // model for an object on a tile panel; none for wallpapers and floors.
  std::shared_ptr<const ::PrivateLand::ObjectViewSettingData> ObjectToolData() const;
  bool IsLoadFailed() const;
  // The shown placement or machine values differ from the stored ones.
  bool IsChange() const;
  // What stands on the object by its shown placement, as its capsule lists
  // it: every descendant (depth first), the direct children, its
  // wallpapers and floors. Copies of the capsule's lists; empty without a
  // capsule.
  std::vector<std::shared_ptr<DataPlacementObject>> Children() const;
  std::vector<std::shared_ptr<DataPlacementObject>> OneDepthChildren() const;
  std::vector<std::shared_ptr<DataPlacementObject>> Textures() const;

 private:
  std::weak_ptr<StructureCapsule> capsule_;
};

}  // namespace Data::PrivateLand
