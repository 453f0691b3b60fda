/*
 * Carries a group and two borrowed reply lists to TargetPictorialServant for one update.
 */
#pragma once

#include <cstdint>

#include <google/protobuf/repeated_ptr_field.h>

#include "net/connector/records/collection_book.pb.h"
#include "net/session/model/BaseSource.h"

namespace Data::PictorialBook {

// The servants of a group as a list reply gives them, registered and not.
class SourceServantSet : public Core::DataObserver::BaseSource<SourceServantSet> {
 public:
  using RegList = google::protobuf::RepeatedPtrField<KVNF::Collection_Mons_Regist>;
  using NotRegList = google::protobuf::RepeatedPtrField<KVNF::Collection_Mons_NotReg>;

  SourceServantSet() : BaseSource(false) {}

  SourceServantSet& Set(std::int32_t group, const RegList* reg, const NotRegList* notReg) {
    Group = group;
    SetCollectionReg = reg;
    SetCollectionNotReg = notReg;
    // One list is enough to take part; the target skips whichever is null.
    SetIsUpdate(reg != nullptr || notReg != nullptr);
    return *this;
  }

  std::int32_t Group = 0;
  const RegList* SetCollectionReg = nullptr;
  const NotRegList* SetCollectionNotReg = nullptr;

 protected:
  // Drops the pointers, which must not outlive the reply they point into. Group stays until the
  // next Set and means nothing without a list.
  void OnReset() override {
    SetCollectionReg = nullptr;
    SetCollectionNotReg = nullptr;
  }
};

}  // namespace Data::PictorialBook
