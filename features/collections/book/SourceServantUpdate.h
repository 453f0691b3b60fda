/*
 * Lends an action reply's two servant lists to TargetPictorialServant, which puts both through the
 * same rank refresh.
 */
#pragma once

#include <cstdint>

#include <google/protobuf/repeated_ptr_field.h>

#include "net/connector/records/collection_book.pb.h"
#include "net/session/model/BaseSource.h"

namespace Data::PictorialBook {

// The servants an action reply added to a group and those it changed.
class SourceServantUpdate : public Core::DataObserver::BaseSource<SourceServantUpdate> {
 public:
  using List = google::protobuf::RepeatedPtrField<KVNF::Collection_Mons_Regist>;

  SourceServantUpdate() : BaseSource(false) {}

  SourceServantUpdate& Set(std::int32_t group, const List* added, const List* updated) {
    Group = group;
    // The added servants are applied before the changed ones.
    Collection1 = added;
    Collection2 = updated;
    // An action that just adds or just changes servants still counts as an update.
    SetIsUpdate(added != nullptr || updated != nullptr);
    return *this;
  }

  std::int32_t Group = 0;
  const List* Collection1 = nullptr;
  const List* Collection2 = nullptr;

 protected:
  // Both pointers refer to reply data and are let go together.
  void OnReset() override {
    Collection1 = nullptr;
    Collection2 = nullptr;
  }
};

}  // namespace Data::PictorialBook
