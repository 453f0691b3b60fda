/*
 * Lends one reply's skin states to TargetPictorialServant, which turns them into entries under the
 * group given here.
 */
#pragma once

#include <cstdint>

#include <google/protobuf/repeated_ptr_field.h>

#include "net/connector/records/collection_book.pb.h"
#include "net/session/model/BaseSource.h"

namespace Data::PictorialBook {

// The servant skin states of one reply for a group.
class SourceServantSkinSet : public Core::DataObserver::BaseSource<SourceServantSkinSet> {
 public:
  using List = google::protobuf::RepeatedPtrField<KVNF::Collection_Item_RegistState>;

  SourceServantSkinSet() : BaseSource(false) {}

  SourceServantSkinSet& Set(std::int32_t group, const List* collection) {
    Group = group;
    Collection = collection;
    // Without a list there is nothing to apply, so the source stays out of the update.
    SetIsUpdate(collection != nullptr);
    return *this;
  }

  std::int32_t Group = 0;
  const List* Collection = nullptr;

 protected:
  // The list belongs to the reply and is not owned here.
  void OnReset() override { Collection = nullptr; }
};

}  // namespace Data::PictorialBook
