#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "features/collections/book/DataCategoryProgress.h"
#include "features/collections/book/SourceCategoryProgress.h"
#include "net/session/model/BaseTarget.h"
#include "net/session/model/ITarget.h"

namespace Data::PictorialBook {

// The pictorial points per book category.
class TargetPictorialBook : public Core::DataObserver::BaseTarget<TargetPictorialBook>,
                            public Core::DataObserver::ITarget<SourceCategoryProgress> {
 public:
  using ProgressMap = std::map<std::int32_t, std::shared_ptr<DataCategoryProgress>>;

  const ProgressMap& CategoryProgress() const { return _categoryProgress; }
  // The entry of the category; a category without one gets a 0/0 entry
  // that stays.
  const IDataCategoryProgress& GetCategoryProgress(std::int32_t key);

  void OnUpdate(SourceCategoryProgress& source) override;

 private:
  DataCategoryProgress& Entry(std::int32_t key);

  ProgressMap _categoryProgress;
};

}  // namespace Data::PictorialBook
