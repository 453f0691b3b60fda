#pragma once

#include <cstdint>

#include "features/collections/book/IDataCategoryProgress.h"
#include "net/connector/records/collection_book.pb.h"

namespace Data::PictorialBook {

// The points of one book category; made at 0/0 and set from the server's
// progress records.
class DataCategoryProgress final : public IDataCategoryProgress {
 public:
  explicit DataCategoryProgress(std::int32_t categoryKey) : categoryKey_(categoryKey) {}

  DataCategoryProgress& Set(const KVNF::PictorialProgress& progress) {
    current_ = progress.current_pp();
    max_ = progress.total_pp();
    return *this;
  }

  std::int32_t CategoryKey() const override { return categoryKey_; }
  std::int32_t CurrentProgress() const override { return current_; }
  std::int32_t MaxProgress() const override { return max_; }

 private:
  std::int32_t categoryKey_;
  std::int32_t current_ = 0;
  std::int32_t max_ = 0;
};

}  // namespace Data::PictorialBook
