/*
 * Turns channel records into capsule entries: whole fields, housing lists, and field updates that
 * add and remove structures. Whole records name their capsule themselves, while an update belongs
 * to the capsule the control actor is in. Entries are appended, so several calls before a
 * publication add up.
 */
#include "features/privateland/data/SourcePrivateLandCapsule.h"

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/movement.pb.h"
#include "services/ActorsFace.h"

namespace Data::PrivateLand {

SourcePrivateLandCapsule& SourcePrivateLandCapsule::Set(const KVNF::Field* field, bool isSetObjects) {
  SetIsUpdate(field != nullptr);
  if (!field) return *this;
  // No removal list at all, unlike an update, whose list is present even when empty.
  fields_.push_back(
      Field{isSetObjects, field->guid(), field->housing_skin_structure_key(), std::nullopt, field->housing_structures()});
  return *this;
}

SourcePrivateLandCapsule& SourcePrivateLandCapsule::Set(
    const google::protobuf::RepeatedPtrField<KVNF::Client_Housing>* housings, bool isSetObjects) {
  if (!housings || housings->empty()) {
    SetIsUpdate(false);
    return *this;
  }
  for (const KVNF::Client_Housing& housing : *housings) {
    fields_.push_back(
        Field{isSetObjects, housing.cuid(), housing.housing_skin_structure_key(), std::nullopt, housing.structures()});
  }
  return *this;
}

bool SourcePrivateLandCapsule::AddUpdate(const KVNF::FieldUpdate& update, bool isSetObjects) {
  ActorsFace& actors = ActorsFace::Get();
  // Without a valid capsule the update has no owner; false tells the callers that nothing was
  // queued.
  if (!actors.IsControlActorValidationCapsule()) return false;
  const auto actor = actors.GetActor(actors.ControlActorId());
  Field entry;
  entry.IsSetObjects = isSetObjects;
  entry.Cuid = actor ? actor->inCapsule : std::string();
  entry.RemoveObjectsId.emplace(update.del_housing_structures().begin(), update.del_housing_structures().end());
  entry.Objects = update.update_housing_structures();
  fields_.push_back(std::move(entry));
  return true;
}

SourcePrivateLandCapsule& SourcePrivateLandCapsule::Set(const KVNF::FieldUpdate* fieldUpdate, bool isSetObjects) {
  // Without a control actor the call leaves the mark as it was, while a null update lowers it.
  if (!ActorsFace::Get().HasControlActor()) return *this;
  if (!fieldUpdate) {
    SetIsUpdate(false);
    return *this;
  }
  SetIsUpdate(AddUpdate(*fieldUpdate, isSetObjects));
  return *this;
}

SourcePrivateLandCapsule& SourcePrivateLandCapsule::Set(
    const google::protobuf::RepeatedPtrField<KVNF::FieldUpdate>* fieldUpdates, bool isSetObjects) {
  if (!ActorsFace::Get().HasControlActor()) return *this;
  bool added = false;
  if (fieldUpdates) {
    // AddUpdate stands on the left of the "or" so that it runs for each update; the other way
    // round, the first success would skip the rest.
    for (const KVNF::FieldUpdate& update : *fieldUpdates) added = AddUpdate(update, isSetObjects) || added;
  }
  SetIsUpdate(added);
  return *this;
}

}  // namespace Data::PrivateLand
