#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/repeated_field.h>
#include <google/protobuf/repeated_ptr_field.h>

#include "features/privateland/data/DataPlacementObject.h"

namespace Data::PrivateLand {

class SourcePrivateLandObjectCreate;

// The placed objects of one private-land capsule, the root (object 1, the
// land in the capsule's skin) first. Whenever the list is read and its
// first object is not object 1, the root is made again from the skin key
// (none when the skin has no structure or item row). The list queries
// share one scratch list per capsule: a result is valid until the next
// such query on the same capsule. Descendant walks follow the shown parent
// and visit each object once, so a parent cycle in server data ends.
class StructureCapsule : public std::enable_shared_from_this<StructureCapsule> {
 public:
  using ObjectPtr = std::shared_ptr<DataPlacementObject>;
  using ObjectList = std::vector<ObjectPtr>;
  using Structures = google::protobuf::RepeatedPtrField<KVNF::Housing_Structure>;
  using Ids = std::vector<std::int32_t>;

  static std::shared_ptr<StructureCapsule> Make(std::string capsuleId, std::int32_t objectTableKey);

  const std::string& CapsuleId() const { return capsuleId_; }
  std::int32_t ObjectTableKey() const { return objectTableKey_; }

  const ObjectList& Objects();
  ObjectPtr RootObject();

  // Replaces the content: objects in none of the structures go (never the
  // root), then ObjectsUpdate.
  StructureCapsule& ObjectsSet(const Structures* structures);
  // Applies the structures one by one: an existing object takes the record
  // (and goes when a row is missing), a new one is appended when its rows
  // exist.
  StructureCapsule& ObjectsUpdate(const Structures* structures);
  // An object placed by this client; null when a row is missing.
  ObjectPtr ObjectCreate(const SourcePrivateLandObjectCreate& create);
  // Removes every object with one of the ids; the root (1) stays.
  StructureCapsule& RemoveObjectsByObjectsId(const Ids& ids);
  StructureCapsule& ClearObject();

  ObjectPtr GetObjectByObjectId(std::int32_t id);
  bool ExistsObjectByObjectId(std::int32_t id) { return GetObjectByObjectId(id) != nullptr; }
  ObjectPtr GetObjectByActorId(std::int64_t actorId);
  ObjectPtr TryGetObjectByItemType(const std::string& type);
  Ids GetCreateObjectsId();
  std::int32_t GetRealTimeUsingPlacementCost(const std::string& costType);

  // Scratch-list queries.
  const ObjectList& GetChildrenByParentId(std::int32_t parentId);
  const ObjectList& GetOneDepthChildrenByParentId(std::int32_t parentId);
  const ObjectList& GetObjectsByTexture(std::int32_t parentId);
  const ObjectList& GetObjectsByItemKey(std::int32_t itemKey);
  // Each changed object followed by its descendants, each object once, in
  // first-seen order.
  const ObjectList& GetObjectsByChanging();

  bool ExistsTempObjectSave();
  void ResetTempObjectSave();
  // A free object id other than -1, 0 and 1 (drawn at random; may be
  // negative).
  std::int32_t CreateObjectUniqueId();
  // The same from a given start value (tests pin the draw).
  std::int32_t CreateObjectUniqueIdFrom(std::int32_t start);

 private:
  StructureCapsule(std::string capsuleId, std::int32_t objectTableKey);
  void EnsureRoot();
  ObjectPtr MakeObject(const KVNF::Housing_Structure& structure, bool isLocalCreate);
  void AppendDescendants(std::int32_t parentId, std::vector<std::int32_t>& visited);

  std::string capsuleId_;
  std::int32_t objectTableKey_ = 0;
  ObjectList objects_;
  ObjectPtr root_;
  ObjectList scratch_;
};

}  // namespace Data::PrivateLand
