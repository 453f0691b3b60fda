/*
 * Keeps the placed objects of one capsule in a flat list and answers queries on it by walking that
 * list. Server structures come in through ObjectsSet or ObjectsUpdate, local placements through
 * ObjectCreate, and all of them are built by MakeObject. Reads go through Objects(), which first
 * puts the root back if it is not in front. The parent-child tree is not stored: it is worked out
 * on each query from the parent id each object shows.
 */
#include "features/privateland/data/StructureCapsule.h"

#include <algorithm>
#include <limits>
#include <set>

#include "data/rows/GameStructureData.h"
#include "engine/math/Random.h"
#include "features/privateland/data/SourcePrivateLandObjectCreate.h"
#include "net/connector/records/control_content.pb.h"
#include "net/connector/records/shared_content.pb.h"

namespace Data::PrivateLand {

namespace {

bool Contains(const std::vector<std::int32_t>& ids, std::int32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void SetIndex(KVNF::Housing_Structure_Index& index, const engine::Vector3Int& v) {
  index.set_x(v.x);
  index.set_y(v.y);
  index.set_z(v.z);
}

}  // namespace

std::shared_ptr<StructureCapsule> StructureCapsule::Make(std::string capsuleId, std::int32_t objectTableKey) {
  // The constructor is private, which rules out std::make_shared. The capsule must be owned by a
  // shared_ptr, because MakeObject hands weak_from_this() to each object.
  return std::shared_ptr<StructureCapsule>(new StructureCapsule(std::move(capsuleId), objectTableKey));
}

StructureCapsule::StructureCapsule(std::string capsuleId, std::int32_t objectTableKey)
    : capsuleId_(std::move(capsuleId)), objectTableKey_(objectTableKey) {}

void StructureCapsule::EnsureRoot() {
  // Only the first entry is checked, so the root has to stay at the front of the list. This runs
  // on every list read and is cheap once the root is there.
  if (!objects_.empty() && objects_.front()->ObjectId == DataPlacementObject::kRootObjectId) return;
  KVNF::Housing_Structure structure;
  structure.set_uniqueid(DataPlacementObject::kRootObjectId);
  structure.set_structure(objectTableKey_);
  structure.set_parent(0);
  structure.set_parentnode(0);
  SetIndex(*structure.mutable_localtileindex(), {});
  structure.set_rotate(0);
  structure.set_batchdepth(0);
  structure.set_wallpaper_name(DataPlacementObject::kRootObject);
  // When the root cannot be made, root_ is null and the list stays without one; the next read
  // tries again.
  root_ = MakeObject(structure, false);
  if (root_) objects_.insert(objects_.begin(), root_);
}

StructureCapsule::ObjectPtr StructureCapsule::MakeObject(const KVNF::Housing_Structure& structure, bool isLocalCreate) {
  auto object = std::make_shared<DataPlacementObject>(weak_from_this(), structure.uniqueid());
  // SetObject fails when a needed row is missing. The half-filled object is dropped here, so
  // callers only have to test for null.
  if (!object->SetObject(structure, isLocalCreate)) return nullptr;
  return object;
}

const StructureCapsule::ObjectList& StructureCapsule::Objects() {
  EnsureRoot();
  return objects_;
}

StructureCapsule::ObjectPtr StructureCapsule::RootObject() {
  // The lookup goes through Objects(), so a missing root is made before it is searched for.
  if (!root_) root_ = GetObjectByObjectId(DataPlacementObject::kRootObjectId);
  return root_;
}

StructureCapsule& StructureCapsule::ObjectsSet(const Structures* structures) {
  // Null structures leave this set empty, so everything but the root is removed. With objects 1,
  // 5, 9 and structures 9, 12, object 5 goes, 9 is updated in place and 12 is appended, giving 1,
  // 9, 12.
  std::set<std::int32_t> kept;
  if (structures) {
    for (const auto& structure : *structures) kept.insert(structure.uniqueid());
  }
  EnsureRoot();
  std::erase_if(objects_, [&](const ObjectPtr& o) {
    return o->ObjectId != DataPlacementObject::kRootObjectId && !kept.contains(o->ObjectId);
  });
  return ObjectsUpdate(structures);
}

StructureCapsule& StructureCapsule::ObjectsUpdate(const Structures* structures) {
  if (!structures) return *this;
  for (const auto& structure : *structures) {
    EnsureRoot();
    if (ObjectPtr existing = GetObjectByObjectId(structure.uniqueid())) {
      // The record is written into the existing object, so other holders of its shared_ptr see the
      // new values.
      if (existing->SetObject(structure, false)) continue;
      std::erase(objects_, existing);
      // RootObject() returns root_ without searching when it is set, so it must not go on pointing
      // at an erased object.
      if (existing == root_) root_.reset();
      continue;
    }
    if (ObjectPtr made = MakeObject(structure, false)) objects_.push_back(made);
  }
  return *this;
}

StructureCapsule::ObjectPtr StructureCapsule::ObjectCreate(const SourcePrivateLandObjectCreate& create) {
  KVNF::Housing_Structure structure;
  structure.set_uniqueid(create.ObjectId);
  structure.set_structure(create.ObjectKey);
  structure.set_parent(create.ParentObjectId);
  structure.set_parentnode(create.AttachedPanelId);
  structure.set_rotate(create.Rotate);
  structure.set_batchdepth(create.BatchDepth);
  SetIndex(*structure.mutable_worldtileindex(), create.WorldPosition);
  SetIndex(*structure.mutable_localtileindex(), create.LocalTile);
  structure.set_wallpaper_name(create.ObjectType);
  ObjectPtr made = MakeObject(structure, true);
  // A failed create returns before the list is touched.
  if (!made) return nullptr;
  // The item id is not among the structure fields set above; it reaches the object through a state
  // record of its own.
  KVNF::PCControlPrivateStage_State_Items state;
  state.set_item_id(create.ItemId);
  made->Set(state);
  EnsureRoot();
  objects_.push_back(made);
  return made;
}

StructureCapsule& StructureCapsule::RemoveObjectsByObjectsId(const Ids& ids) {
  for (std::int32_t id : ids) {
    if (id == DataPlacementObject::kRootObjectId) continue;
    std::erase_if(objects_, [id](const ObjectPtr& o) { return o->ObjectId == id; });
  }
  return *this;
}

StructureCapsule& StructureCapsule::ClearObject() {
  objects_.clear();
  // Both must go together, or RootObject() would return a root that is no longer in the list. The
  // next list read makes a new one.
  root_.reset();
  return *this;
}

StructureCapsule::ObjectPtr StructureCapsule::GetObjectByObjectId(std::int32_t id) {
  for (const ObjectPtr& o : Objects()) {
    if (o->ObjectId == id) return o;
  }
  return nullptr;
}

StructureCapsule::ObjectPtr StructureCapsule::GetObjectByActorId(std::int64_t actorId) {
  for (const ObjectPtr& o : Objects()) {
    if (o->ActorId == actorId) return o;
  }
  return nullptr;
}

StructureCapsule::ObjectPtr StructureCapsule::TryGetObjectByItemType(const std::string& type) {
  for (const ObjectPtr& o : Objects()) {
    if (o->ItemType() == type) return o;
  }
  return nullptr;
}

StructureCapsule::Ids StructureCapsule::GetCreateObjectsId() {
  Ids ids;
  // The root is part of Objects(), so its id is included whenever it could be made.
  for (const ObjectPtr& o : Objects()) ids.push_back(o->ObjectId);
  return ids;
}

std::int32_t StructureCapsule::GetRealTimeUsingPlacementCost(const std::string& costType) {
  std::int32_t sum = 0;
  for (const ObjectPtr& o : Objects()) {
    if (o->CostType() == costType) sum += o->Cost();
  }
  return sum;
}

void StructureCapsule::AppendDescendants(std::int32_t parentId, std::vector<std::int32_t>& visited) {
  for (const ObjectPtr& o : Objects()) {
    // Adds to scratch_ without clearing it, depth first. With 5 and 6 under 1 and 7 under 5,
    // listed in id order, a walk from 1 gives 5, 7, 6. The visited check is what ends the
    // recursion on a parent cycle.
    if (o->ViewParentObjectId != parentId || o->ObjectId == parentId || Contains(visited, o->ObjectId)) continue;
    visited.push_back(o->ObjectId);
    scratch_.push_back(o);
    AppendDescendants(o->ObjectId, visited);
  }
}

const StructureCapsule::ObjectList& StructureCapsule::GetChildrenByParentId(std::int32_t parentId) {
  scratch_.clear();
  // The starting parent counts as visited, so a cycle leading back to it does not list it as its
  // own descendant.
  std::vector<std::int32_t> visited{parentId};
  AppendDescendants(parentId, visited);
  return scratch_;
}

const StructureCapsule::ObjectList& StructureCapsule::GetOneDepthChildrenByParentId(std::int32_t parentId) {
  scratch_.clear();
  for (const ObjectPtr& o : Objects()) {
    // Direct children only, matched on the shown parent like the full walk.
    if (o->ViewParentObjectId == parentId) scratch_.push_back(o);
  }
  return scratch_;
}

const StructureCapsule::ObjectList& StructureCapsule::GetObjectsByTexture(std::int32_t parentId) {
  scratch_.clear();
  for (const ObjectPtr& o : Objects()) {
    if (o->IsTexture() && o->ViewParentObjectId == parentId) scratch_.push_back(o);
  }
  return scratch_;
}

const StructureCapsule::ObjectList& StructureCapsule::GetObjectsByItemKey(std::int32_t itemKey) {
  scratch_.clear();
  for (const ObjectPtr& o : Objects()) {
    if (o->ObjectTable && o->ObjectTable->item_key == itemKey) scratch_.push_back(o);
  }
  return scratch_;
}

// Each changed object is listed once with its contents: the temporary save
// sends every entry and counts them as edits, so a changed child of a
// changed parent listed again would be sent and counted twice.
const StructureCapsule::ObjectList& StructureCapsule::GetObjectsByChanging() {
  scratch_.clear();
  std::vector<std::int32_t> visited;
  for (const ObjectPtr& o : Objects()) {
    // The visited list is shared by all walks. If changed child 7 comes before its changed parent
    // 5, the result is 7, 5: the walk from 5 skips 7.
    if (!o->IsChange() || Contains(visited, o->ObjectId)) continue;
    visited.push_back(o->ObjectId);
    scratch_.push_back(o);
    AppendDescendants(o->ObjectId, visited);
  }
  return scratch_;
}

bool StructureCapsule::ExistsTempObjectSave() {
  return std::any_of(Objects().begin(), Objects().end(), [](const ObjectPtr& o) { return o->IsTempSave; });
}

void StructureCapsule::ResetTempObjectSave() {
  for (const ObjectPtr& o : Objects()) o->IsTempSave = false;
}

std::int32_t StructureCapsule::CreateObjectUniqueId() {
  return CreateObjectUniqueIdFrom(
      engine::Random::Range(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int32_t StructureCapsule::CreateObjectUniqueIdFrom(std::int32_t start) {
  // 0 stands for no selection and for the root's parent, and 1 is the root, so neither may be
  // given out. With object 2 placed, a start of 0 steps over 0, 1 and 2 and returns 3.
  std::set<std::int32_t> used{-1, 0, 1};
  for (const ObjectPtr& o : Objects()) used.insert(o->ObjectId);
  std::int32_t value = start;
  // Steps to the next free value, wrapping from the largest id to the
  // smallest instead of overflowing.
  while (used.contains(value)) {
    value = value == std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::min() : value + 1;
  }
  return value;
}

}  // namespace Data::PrivateLand
