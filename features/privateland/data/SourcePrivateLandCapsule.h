#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/repeated_ptr_field.h>

#include "net/connector/records/shared_content.pb.h"
#include "net/session/model/BaseSource.h"

namespace KVNF {
class Client_Housing;
class Field;
class FieldUpdate;
}  // namespace KVNF

namespace Data::PrivateLand {

// The housing structures of private-land capsules: a channel enter's field
// or the map data list (the capsule's full content), or field updates (the
// changes in the capsule the controlled actor stands in).
class SourcePrivateLandCapsule : public Core::DataObserver::BaseSource<SourcePrivateLandCapsule> {
 public:
  using Structures = google::protobuf::RepeatedPtrField<KVNF::Housing_Structure>;

  struct Field {
    bool IsSetObjects = false;
    std::string Cuid;
    std::int32_t ObjectTableKey = 0;
    std::optional<std::vector<std::int32_t>> RemoveObjectsId;
    std::optional<Structures> Objects;
  };

  SourcePrivateLandCapsule& Set(const KVNF::Field* field, bool isSetObjects);
  SourcePrivateLandCapsule& Set(const google::protobuf::RepeatedPtrField<KVNF::Client_Housing>* housings,
                                bool isSetObjects);
  SourcePrivateLandCapsule& Set(const KVNF::FieldUpdate* fieldUpdate, bool isSetObjects);
  SourcePrivateLandCapsule& Set(const google::protobuf::RepeatedPtrField<KVNF::FieldUpdate>* fieldUpdates,
                                bool isSetObjects);

  const std::vector<Field>& Fields() const { return fields_; }

 protected:
  void OnReset() override { fields_.clear(); }

 private:
  // One entry for a field update in the controlled actor's capsule; false
  // when the actor's capsule is not valid.
  bool AddUpdate(const KVNF::FieldUpdate& update, bool isSetObjects);

  std::vector<Field> fields_;
};

}  // namespace Data::PrivateLand
