/*
 * Holds one placed object as two sets of values: those taken from the records, and the View values
 * that an edit changes on top of them. SetObject fills the placement and looks up the table rows
 * that the accessors read; the two Set methods bring in the game machine and actor state. Taking
 * over a record overwrites the View values it covers, Reset returns the placement to the recorded
 * one, and IsChange compares the two sets. Relatives are found through the capsule, which is held
 * weakly, so those answers are empty once it is gone.
 */
#include "features/privateland/data/DataPlacementObject.h"

#include "data/rows/GameStructureData.h"
#include "data/tables/GameItemData.h"
#include "engine/core/Log.h"
#include "features/privateland/data/ObjectToolDataCache.h"
#include "features/privateland/data/StructureCapsule.h"
#include "net/connector/records/control_content.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/shared_content.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/WorldFace.h"

namespace Data::PrivateLand {

namespace {

constexpr const char* kTag = "PrivateLand";
using Define::Inventory::kHousingInven;

engine::Vector3Int TileOf(bool present, const KVNF::Housing_Structure_Index& index) {
  // An index the record does not carry becomes tile (0, 0, 0).
  if (!present) return {};
  return {index.x(), index.y(), index.z()};
}

// The comparison is case-sensitive, so both spellings of each type are listed; the lower-case
// floor type is "floor", not "floorpaper".
bool IsTextureType(const std::string& type) {
  return type == "Wallpaper" || type == "Floorpaper" || type == "wallpaper" || type == "floor";
}

}  // namespace

DataPlacementObject::DataPlacementObject(std::weak_ptr<StructureCapsule> capsule, std::int32_t objectId)
    : ObjectId(objectId), capsule_(std::move(capsule)) {}

bool DataPlacementObject::SetObject(const KVNF::Housing_Structure& structure, bool isLocalCreate) {
  ParentObjectId = structure.parent();
  // A record parent of 0 means directly under the root: object 7 with parent 0 gets kRootObjectId.
  // The root itself keeps 0, or it would be its own child.
  if (ParentObjectId == 0) ParentObjectId = ObjectId == kRootObjectId ? 0 : kRootObjectId;
  AttachedPanelId = structure.parentnode();
  TilePosition = TileOf(structure.has_worldtileindex(), structure.worldtileindex());
  LocalTilePosition = TileOf(structure.has_localtileindex(), structure.localtileindex());
  Rotate = {0, structure.rotate(), 0};
  // Without a wallpaper name the object counts as standing on a tile; textures are sorted out at
  // the end, when the item row is known.
  ObjectType = structure.wallpaper_name().empty() ? kOnTileAttach : structure.wallpaper_name();
  // The View values start equal to the recorded ones, so a freshly loaded placement does not count
  // as changed.
  ViewParentObjectId = ParentObjectId;
  ViewAttachedPanelId = AttachedPanelId;
  ViewLocalTilePosition = LocalTilePosition;
  ViewRotate = Rotate;
  IsLocalCreate = isLocalCreate;
  if (isLocalCreate) ViewGameMachineState = 1;
  // The structure row comes first because it holds the key of the item row. When either is missing
  // the method returns false with the placement fields above already filled, and IsLoadFailed
  // reports it for any object but the root.
  ObjectTable = GameStructureData::FindByKey(structure.structure());
  if (!ObjectTable) {
    engine::Log::Error(kTag, "GameStructureData 로드 실패 => 오브젝트 : {0}, 캡슐 : {1}", structure.structure(),
                       CapsuleUid());
    return false;
  }
  ItemTable = GameItemData::Find(ObjectTable->item_key);
  if (!ItemTable) {
    engine::Log::Error(kTag, "GameItemData 로드 실패 => 아이템 : {0}, 캡슐 : {1}", ObjectTable->item_key, CapsuleUid());
    return false;
  }
  // Has to follow the item lookup, since IsTexture reads the type from that row. A floor texture
  // recorded without a wallpaper name ends up with "floor" as its ObjectType.
  if (IsTileAttach() && IsTexture()) ObjectType = ItemType();
  return true;
}

DataPlacementObject& DataPlacementObject::Set(const KVNF::PCControlPrivateStage_State_Items& stateItem) {
  ItemId = stateItem.item_id();
  GameMachineState = stateItem.game_status();
  GameMachineCurrentCoin = stateItem.game_money_count();
  // Looked up by the ItemId set above, so the order of these lines matters.
  InvenItem = ItemsFace::Get().GetItem(kHousingInven, ItemId);
  // ActorUid comes from the actor overload of Set. If this record arrives before the actor is
  // known, the machine is not playable until a later call.
  IsGameMachinePlayable = !ActorUid.empty();
  ViewGameMachineState = GameMachineState;
  // The recorded count is the new base, so coins added in the view are dropped and not counted on
  // top of it.
  ViewGameMachineCoinAdd = 0;
  ViewGameMachineCurrentCoin = GameMachineCurrentCoin;
  return *this;
}

DataPlacementObject& DataPlacementObject::Set(const PrivateLandActorRef& actor,
                                              const KVNF::PCInteractionAction_HousingGame* game) {
  // An actor without a guid does not wipe one that is already known, while ActorId is replaced on
  // every call.
  if (!actor.ActorGuid.empty()) ActorUid = actor.ActorGuid;
  ActorId = actor.ActorId;
  // Without a game record only the actor's identity changes; the machine values stay as they were.
  if (!game) return *this;
  GameMachineState = game->status();
  ViewGameMachineState = GameMachineState;
  IsGameMachinePlayable = true;
  IsRealClose = game->status() == 1;
  GameMachineCurrentCoin = game->value();
  ViewGameMachineCurrentCoin = GameMachineCurrentCoin;
  ViewGameMachineCoinAdd = 0;
  return *this;
}

DataPlacementObject& DataPlacementObject::Reset() {
  // An object created in the edit has no recorded place to go back to, so undoing it means
  // removing it from the capsule.
  if (IsLocalCreate) {
    // The capsule drops its hold on this object; the caller's keeps it alive.
    if (auto capsule = Capsule()) capsule->RemoveObjectsByObjectsId({ObjectId});
    return *this;
  }
  ViewParentObjectId = ParentObjectId;
  ViewAttachedPanelId = AttachedPanelId;
  ViewLocalTilePosition = LocalTilePosition;
  ViewRotate = Rotate;
  ViewGameMachineState = GameMachineState;
  ViewGameMachineCoinAdd = 0;
  return *this;
}

// The accessors from here on answer 0, false or empty when their row is missing, so an object
// whose load failed can still be asked.
std::int32_t DataPlacementObject::ObjectTableKey() const { return ObjectTable ? ObjectTable->key : 0; }
std::int32_t DataPlacementObject::ItemKey() const { return ObjectTable ? ObjectTable->item_key : 0; }
std::string DataPlacementObject::CostType() const { return ObjectTable ? ObjectTable->point_type.str() : std::string(); }
std::int32_t DataPlacementObject::Cost() const { return ObjectTable ? ObjectTable->point_type_value : 0; }
std::int32_t DataPlacementObject::HeightLimit() const { return ObjectTable ? ObjectTable->high_limit : 0; }
std::string DataPlacementObject::InteractionType() const {
  return ObjectTable ? ObjectTable->interaction_type.str() : std::string();
}
std::int64_t DataPlacementObject::GameMachineMinCoin() const { return ObjectTable ? ObjectTable->gameMaxBet : 0; }
std::int64_t DataPlacementObject::GameMachineDefaultCoin() const { return ObjectTable ? ObjectTable->requireCHIP : 0; }
// The chip requirement marks a machine: a row with 0 is an ordinary object.
bool DataPlacementObject::IsGameMachine() const { return ObjectTable && ObjectTable->requireCHIP > 0; }
std::string DataPlacementObject::ItemType() const { return ItemTable ? ItemTable->itemtype.str() : std::string(); }
std::string DataPlacementObject::ModelName() const { return ItemTable ? ItemTable->model_mon.str() : std::string(); }
std::string DataPlacementObject::IconPath() const { return ItemTable ? ItemTable->icon.str() : std::string(); }
std::string DataPlacementObject::ObjectName() const { return ItemTable ? ItemTable->GetItemName() : std::string(); }
bool DataPlacementObject::IsInHouseObject() const { return ItemTable && ItemTable->klasses.str() == "house_in"; }
bool DataPlacementObject::IsTexture() const { return IsTextureType(ItemType()); }
bool DataPlacementObject::IsWallpaper() const {
  const std::string type = ItemType();
  return type == "Wallpaper" || type == "wallpaper";
}
bool DataPlacementObject::IsFloorpaper() const {
  const std::string type = ItemType();
  return type == "Floorpaper" || type == "floor";
}

std::string DataPlacementObject::CapsuleUid() const {
  auto capsule = Capsule();
  return capsule ? capsule->CapsuleId() : std::string();
}

std::vector<std::shared_ptr<DataPlacementObject>> DataPlacementObject::Children() const {
  auto capsule = Capsule();
  return capsule ? capsule->GetChildrenByParentId(ObjectId) : StructureCapsule::ObjectList{};
}

std::vector<std::shared_ptr<DataPlacementObject>> DataPlacementObject::OneDepthChildren() const {
  auto capsule = Capsule();
  return capsule ? capsule->GetOneDepthChildrenByParentId(ObjectId) : StructureCapsule::ObjectList{};
}

std::vector<std::shared_ptr<DataPlacementObject>> DataPlacementObject::Textures() const {
  auto capsule = Capsule();
  return capsule ? capsule->GetObjectsByTexture(ObjectId) : StructureCapsule::ObjectList{};
}

std::shared_ptr<const ::PrivateLand::ObjectViewSettingData> DataPlacementObject::ObjectToolData() const {
  if (IsRoot()) {
    // The root is the land itself, so its tool data is found by the capsule's name and not by an
    // item model.
    const auto record = WorldFace::Get().FindCapsuleRecord(CapsuleUid());
    const std::string name = record ? record->name : std::string();
    if (name.empty()) return nullptr;
    // The first path with data wins: for a capsule named "a" these are "a/a", "land/a/a" and "a".
    for (const std::string& path : {name + "/" + name, "land/" + name + "/" + name, name}) {
      if (auto data = ObjectToolDataCache::Get(path)) return data;
    }
    return nullptr;
  }
  // Textures get no tool data, so null is the normal answer for them and not a failure.
  if (IsTileAttach()) return ObjectToolDataCache::Get(ModelName());
  return nullptr;
}

bool DataPlacementObject::IsLoadFailed() const {
  // The root may lack both rows. It and tile objects need tool data, while a texture passes with
  // its rows alone.
  if (!IsRoot() && (!ObjectTable || !ItemTable)) return true;
  if (IsRoot() || IsTileAttach()) return ObjectToolData() == nullptr;
  return false;
}

bool DataPlacementObject::IsChange() const {
  // A locally created object counts as changed even when every pair is equal, because no record
  // holds it yet. Coins added in the view count as well, though the recorded total has not moved.
  return IsLocalCreate || ParentObjectId != ViewParentObjectId || LocalTilePosition != ViewLocalTilePosition ||
         Rotate != ViewRotate || GameMachineState != ViewGameMachineState ||
         GameMachineCurrentCoin != ViewGameMachineCurrentCoin || ViewGameMachineCoinAdd > 0;
}

}  // namespace Data::PrivateLand
