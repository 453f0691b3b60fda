/*
 * Gives the rest of the client one static entry to the private land: lookups of capsules, placed
 * objects and owned items, sorted lists for the edit screens, and changes to the shown placement.
 * Lookups go through the two observer targets and return null, 0 or an empty list when a target or
 * capsule is missing. The selected object is held here as shared state; SetChangePlacement prefers
 * it to a capsule lookup, and ClearState drops it together with the other statics. Edits touch
 * only the View fields, which ClientObjectDataToServerObjectData later turns into a server record.
 */
#include "features/privateland/data/PrivateLandMain.h"

#include <algorithm>

#include "data/rows/GameItemData.h"
#include "data/rows/GameStructureData.h"
#include "data/rows/GameSystemValueData.h"
#include "engine/io/Prefs.h"
#include "features/privateland/data/BindItemMessagePreference.h"
#include "features/privateland/data/ObjectToolDataCache.h"
#include "features/privateland/data/SourcePrivateLandObjectSelect.h"
#include "features/privateland/data/TargetInformation.h"
#include "features/privateland/data/TargetPrivateLandCapsules.h"
#include "features/privateland/scene/geometry/ObjectViewSettingData.h"
#include "net/connector/records/shared_content.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/PrivateLandFace.h"
#include "util/DateTime.h"

namespace Data::PrivateLand {

std::int64_t Main::UserGameMachineCoin = 0;
bool Main::Restart = false;
// A strong reference: the selected object stays alive here even after its capsule has let go of
// it.
Main::ObjectPtr Main::selectPlacement_;
Main::OnAbilityChange Main::onAbilityChange_;

namespace {

// Brings a shown angle into 0..360: 360 stays 360, 450 becomes 90.
std::int32_t NormaliseAngle(std::int32_t angle) {
  while (angle > 360) angle -= 360;
  while (angle < 0) angle += 360;
  // Further cases: -90 becomes 270 and 720 becomes 360, so a full turn may be held as 0 or as 360.
  return angle;
}

// An empty type list means no filter.
bool Listed(const std::vector<std::string>& types, const std::string& type) {
  return types.empty() || std::find(types.begin(), types.end(), type) != types.end();
}

// Sorts by three keys in turn: objects that fit the place being edited (inside the house or
// outside), then the caller's rank with the lowest first, then the structure key. While a house is
// edited, an indoor bookmarked item with key 30 comes before an indoor plain one with key 10, and
// both before an outdoor bookmarked one with key 5, if bookmarks have the lower rank. Full ties
// keep their list order.
template <class T>
void SortByPlaceBookmarkKey(std::vector<T>& list, const std::function<int(const T&)>& bookmarkRank) {
  const bool insideHouse = Main::IsEditingForObject();
  std::stable_sort(list.begin(), list.end(), [&](const T& a, const T& b) {
    const bool aPlace = a->IsInHouseObject() == insideHouse;
    const bool bPlace = b->IsInHouseObject() == insideHouse;
    if (aPlace != bPlace) return aPlace;
    const int aRank = bookmarkRank(a);
    const int bRank = bookmarkRank(b);
    if (aRank != bRank) return aRank < bRank;
    return a->ObjectTableKey() < b->ObjectTableKey();
  });
}

}  // namespace

TargetPrivateLandCapsules* Main::Capsules() { return TargetPrivateLandCapsules::Get(); }
TargetInformation* Main::Information() { return TargetInformation::Get(); }

// Returns a copy; without the target it is a default-built state.
DataBasic Main::State() {
  TargetInformation* information = Information();
  return information ? information->Basic : DataBasic{};
}

bool Main::IsTempSave() {
  TargetInformation* information = Information();
  return information && information->TempEditObjectCount > 0;
}

bool Main::IsBookmark() {
  TargetInformation* information = Information();
  return information && information->IsBookmark;
}

// The value is read on the first call and kept for the process, so the system values must be
// loaded by then. A value of 0 or less becomes 1.
std::int32_t Main::MaxHelpCount() {
  static const std::int32_t count = std::max(1, GameSystemValueData::GetValueByKeystring(NullableString("housing_SNG_count")));
  return count;
}

std::shared_ptr<StructureCapsule> Main::GetCapsule(const std::string& capsuleId) {
  TargetPrivateLandCapsules* capsules = Capsules();
  return capsules ? capsules->GetCapsuleById(capsuleId) : nullptr;
}

std::shared_ptr<StructureCapsule> Main::CurrentCapsule() {
  TargetPrivateLandCapsules* capsules = Capsules();
  return capsules ? capsules->Current() : nullptr;
}

Main::ObjectPtr Main::GetObject(const std::string& capsuleId, std::int32_t objectId) {
  auto capsule = GetCapsule(capsuleId);
  return capsule ? capsule->GetObjectByObjectId(objectId) : nullptr;
}

Main::ObjectPtr Main::GetCurrentCapsuleObject(std::int32_t objectId) {
  auto capsule = CurrentCapsule();
  return capsule ? capsule->GetObjectByObjectId(objectId) : nullptr;
}

Main::OwnedItem Main::GetOwnedObject(std::int64_t itemId) {
  TargetInformation* information = Information();
  return information ? information->GetByItemId(itemId) : nullptr;
}

// The first match in list order wins; items without a structure row are passed over.
Main::OwnedItem Main::GetOwndObjectByTableKey(std::int32_t structureKey) {
  TargetInformation* information = Information();
  if (!information) return nullptr;
  for (const OwnedItem& owned : information->OwnedPrivateLandObjectItems()) {
    if (owned->ObjectTable && owned->ObjectTable->key == structureKey) return owned;
  }
  return nullptr;
}

// Searches the placement ids of the owned items, so an object that no item lists gives 0.
std::int64_t Main::GetOwnedObjectItemIdByObjectId(std::int32_t objectId) {
  TargetInformation* information = Information();
  if (!information) return 0;
  for (const OwnedItem& owned : information->OwnedPrivateLandObjectItems()) {
    if (owned->ExistsPlacementObjectId(objectId)) return owned->ItemId();
  }
  return 0;
}

std::int32_t Main::GetRealTimeUsingPlacementCost(const std::string& costType) {
  auto capsule = CurrentCapsule();
  return capsule ? capsule->GetRealTimeUsingPlacementCost(costType) : 0;
}

// No value for isPlacement takes placed and unplaced items alike. Items of type "land" are left
// out even if the type list names them.
std::vector<Main::OwnedItem> Main::GetOwnedObjectsByType(std::optional<bool> isPlacement,
                                                         const std::vector<std::string>& types) {
  std::vector<OwnedItem> out;
  TargetInformation* information = Information();
  if (!information) return out;
  for (const OwnedItem& owned : information->OwnedPrivateLandObjectItems()) {
    const std::string type = owned->ItemType();
    if (type == "land" || (isPlacement && owned->IsPlacement() != *isPlacement) || !Listed(types, type)) continue;
    out.push_back(owned);
  }
  // Bookmarked items rank first within their place.
  SortByPlaceBookmarkKey<OwnedItem>(out, [](const OwnedItem& o) { return o->IsBookmark ? 0 : 1; });
  return out;
}

// Filters the sorted list, so the order by place and key is kept.
std::vector<Main::OwnedItem> Main::GetOwnedObjectsByBookmark(std::optional<bool> isPlacement) {
  std::vector<OwnedItem> out = GetOwnedObjectsByType(isPlacement, {});
  std::erase_if(out, [](const OwnedItem& o) { return !o->IsBookmark; });
  return out;
}

// Works on the current capsule's objects; id 0 stands for no object and is skipped, and so is the
// land item.
std::vector<Main::ObjectPtr> Main::GetPlacementObjectByType(const std::vector<std::string>& types) {
  std::vector<ObjectPtr> out;
  auto capsule = CurrentCapsule();
  if (!capsule) return out;
  for (const ObjectPtr& object : capsule->Objects()) {
    const std::string type = object->ItemType();
    if (type == "land" || object->ObjectId == 0 || !Listed(types, type)) continue;
    out.push_back(object);
  }
  // Objects whose inventory item is not found come first (0), then bookmarked ones (1), then the
  // rest (2).
  SortByPlaceBookmarkKey<ObjectPtr>(out, [](const ObjectPtr& o) {
    const OwnedItem owned = GetOwnedObject(o->ItemId);
    if (!owned) return 0;
    return owned->IsBookmark ? 1 : 2;
  });
  return out;
}

std::vector<Main::ObjectPtr> Main::GetPlacementObjectByBookmark() {
  std::vector<ObjectPtr> out = GetPlacementObjectByType({});
  // Objects without an owned item are dropped here, although the sort above puts them first.
  std::erase_if(out, [](const ObjectPtr& o) {
    const OwnedItem owned = GetOwnedObject(o->ItemId);
    return !owned || !owned->IsBookmark;
  });
  return out;
}

ObjectToolDataCache::Data Main::GetObjectToolData(const std::string& path) { return ObjectToolDataCache::Get(path); }

// Goes from the structure row to its item row and on to the model name, which is the settings
// path. A missing row at either step gives null.
ObjectToolDataCache::Data Main::GetObjectToolData(std::int32_t structureKey) {
  const auto structure = GameStructureData::FindByKey(structureKey);
  const auto item = structure ? GameItemData::Find(structure->item_key) : nullptr;
  return item ? GetObjectToolData(item->model_mon.str()) : nullptr;
}

// The size of a skin is that of its first tile panel; {0, 0} means that the row, the settings or
// the panels are missing.
engine::Vector2Int Main::GetSkinSize(const KVNF::InvenItem& item) {
  const auto row = GameItemData::Find(item.item().key());
  const auto settings = row ? GetObjectToolData(row->model_mon.str()) : nullptr;
  if (!settings || settings->TilePanels.empty()) return {0, 0};
  return settings->TilePanels.front().Size.ToVector2Int();
}

// Builds the record from the shown parent, panel and local tile, not the stored ones, so unsaved
// edits are what gets sent.
KVNF::Housing_Structure Main::ClientObjectDataToServerObjectData(const DataPlacementObject& object) {
  KVNF::Housing_Structure out;
  out.set_uniqueid(object.ObjectId);
  out.set_structure(object.ObjectTableKey());
  out.set_parent(object.ViewParentObjectId);
  out.set_parentnode(object.ViewAttachedPanelId);
  auto* local = out.mutable_localtileindex();
  local->set_x(object.ViewLocalTilePosition.x);
  local->set_y(object.ViewLocalTilePosition.y);
  local->set_z(object.ViewLocalTilePosition.z);
  auto* world = out.mutable_worldtileindex();
  // Wallpapers and floors are described by parent and panel, so their world tile, turn and depth
  // are sent as 0 without asking the view.
  if (object.IsTexture()) {
    world->set_x(0);
    world->set_y(0);
    world->set_z(0);
    out.set_rotate(0);
    out.set_batchdepth(0);
    return out;
  }
  // The object's view measures its world tile and turn on the land; without
  // the view in the scene, the stored world tile and the shown turn stand in.
  if (const std::optional<PlacedObjectViewPose> pose = PrivateLandFace::Get().GetObjectViewPose(object.ObjectId)) {
    world->set_x(pose->worldTile.x);
    world->set_y(pose->worldTile.y);
    world->set_z(pose->worldTile.z);
    out.set_rotate(pose->rotate);
    out.set_batchdepth(pose->batchDepth);
    return out;
  }
  world->set_x(object.TilePosition.x);
  world->set_y(object.TilePosition.y);
  world->set_z(object.TilePosition.z);
  out.set_rotate(object.ViewRotate.y);
  out.set_batchdepth(0);
  return out;
}

// Id 0 ends the selection and undoes the object's unconfirmed edits. Choosing another id directly
// replaces the selection without a Reset, and an id the current capsule does not know leaves
// nothing selected.
void Main::SetSelectPlacement(std::int32_t objectId) {
  if (objectId == 0) {
    // The pointer is moved out first: Reset may take a locally created object out of its capsule,
    // and this local reference keeps it alive until the call is done, while the selection already
    // reads as empty.
    ObjectPtr selected = std::move(selectPlacement_);
    selectPlacement_.reset();
    if (selected) selected->Reset();
    return;
  }
  if (selectPlacement_ && selectPlacement_->ObjectId == objectId) return;
  selectPlacement_ = GetCurrentCapsuleObject(objectId);
}

// Each optional without a value leaves its field alone. The angle is a change added to the shown
// turn, while the tile, state and coins are new values that replace the old: a shown turn of 270
// with a delta of 180 ends at 90.
void Main::SetChangePlacement(std::int32_t objectId, std::optional<engine::Vector3Int> localTile,
                              std::optional<std::int32_t> deltaAngle, std::optional<std::int32_t> state,
                              std::optional<std::int64_t> coins) {
  if (objectId == 0) return;
  ObjectPtr object =
      selectPlacement_ && selectPlacement_->ObjectId == objectId ? selectPlacement_ : GetCurrentCapsuleObject(objectId);
  if (!object) return;
  if (deltaAngle) object->ViewRotate.y = NormaliseAngle(object->ViewRotate.y + *deltaAngle);
  if (localTile) object->ViewLocalTilePosition = *localTile;
  // The children turn by the same delta, each from its own angle, so their turn relative to the
  // parent is kept; their local tiles are not touched. Without a capsule only the object itself
  // turns.
  if (deltaAngle) {
    if (auto capsule = object->Capsule()) {
      for (const ObjectPtr& child : capsule->GetChildrenByParentId(objectId)) {
        child->ViewRotate.y = NormaliseAngle(child->ViewRotate.y + *deltaAngle);
      }
    }
  }
  if (state) object->ViewGameMachineState = *state;
  if (coins) object->ViewGameMachineCurrentCoin = *coins;
}

bool Main::IsBindItemMessageView() {
  return BindItemMessagePreference::Read(engine::Prefs::Instance(), DateTime::UtcNow());
}

void Main::SetIsBindItemMessageView(bool isView) {
  BindItemMessagePreference::Write(engine::Prefs::Instance(), DateTime::UtcNow(), isView);
}

void Main::SelectDissolve() { SourcePrivateLandObjectSelect::Get().Set(0).Update(); }

// Drops the selection without the Reset that SetSelectPlacement(0) performs, so the object's shown
// edits are not undone here. The ability callback goes too and must be set again afterwards.
void Main::ClearState() {
  selectPlacement_.reset();
  onAbilityChange_ = nullptr;
  UserGameMachineCoin = 0;
  Restart = false;
}

}  // namespace Data::PrivateLand
