#pragma once

#include <google/protobuf/repeated_ptr_field.h>

#include "net/connector/records/collection_book.pb.h"
#include "net/session/model/BaseSource.h"

namespace Data::PictorialBook {

// The category points of one reply; it always takes part in its update.
class SourceCategoryProgress : public Core::DataObserver::BaseSource<SourceCategoryProgress> {
 public:
  using List = google::protobuf::RepeatedPtrField<KVNF::PictorialProgress>;

  SourceCategoryProgress& Set(const List* progress) {
    CategoryProgress = progress;
    return *this;
  }

  const List* CategoryProgress = nullptr;

 protected:
  void OnReset() override { CategoryProgress = nullptr; }
};

}  // namespace Data::PictorialBook
