/*
 * Keeps one lasting entry per category key and writes the points of each reply into it; categories
 * a reply does not name keep theirs.
 */
#include "features/collections/book/TargetPictorialBook.h"

namespace Data::PictorialBook {

DataCategoryProgress& TargetPictorialBook::Entry(std::int32_t key) {
  auto& slot = _categoryProgress[key];
  // The map lookup has just inserted a null pointer for a new key.
  if (!slot) slot = std::make_shared<DataCategoryProgress>(key);
  return *slot;
}

const IDataCategoryProgress& TargetPictorialBook::GetCategoryProgress(std::int32_t key) { return Entry(key); }

void TargetPictorialBook::OnUpdate(SourceCategoryProgress& source) {
  if (!source.CategoryProgress) return;
  for (const KVNF::PictorialProgress& progress : *source.CategoryProgress) Entry(progress.filter_key()).Set(progress);
}

}  // namespace Data::PictorialBook
