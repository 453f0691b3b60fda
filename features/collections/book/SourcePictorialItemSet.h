#pragma once

#include <cstdint>

#include <google/protobuf/repeated_ptr_field.h>

#include "net/connector/records/collection_book.pb.h"
#include "net/session/model/BaseSource.h"

namespace Data::PictorialBook {

// The item registration states of one reply for a group. IsSet marks a list
// reply, whose states also carry the owned items that can be registered.
class SourcePictorialItemSet : public Core::DataObserver::BaseSource<SourcePictorialItemSet> {
 public:
  using List = google::protobuf::RepeatedPtrField<KVNF::Collection_Item_RegistState>;

  SourcePictorialItemSet() : BaseSource(false) {}

  SourcePictorialItemSet& Set(std::int32_t group, const List* collection, bool isSet) {
    Group = group;
    Collection = collection;
    IsSet = isSet;
    SetIsUpdate(collection != nullptr);
    return *this;
  }

  std::int32_t Group = 0;
  const List* Collection = nullptr;
  bool IsSet = false;

 protected:
  void OnReset() override { Collection = nullptr; }
};

}  // namespace Data::PictorialBook
