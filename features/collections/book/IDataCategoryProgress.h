#pragma once

#include <cstdint>

namespace Data::PictorialBook {

// The pictorial points of one book category, as views read them.
class IDataCategoryProgress {
 public:
  virtual ~IDataCategoryProgress() = default;
  virtual std::int32_t CategoryKey() const = 0;
  virtual std::int32_t CurrentProgress() const = 0;
  virtual std::int32_t MaxProgress() const = 0;
};

}  // namespace Data::PictorialBook
