/*
 * Queues test step lists for the catalogue: each non-empty Add appends one list and marks the
 * source as updated.
 */
#include "features/tutorials/data/SourceTestTutorialSet.h"

namespace Data::Tutorial {

SourceTestTutorialSet& SourceTestTutorialSet::Add(const GameTutorialData::List& lstTutorialData) {
  if (lstTutorialData.empty()) {
    SetIsUpdate(false);
    return *this;
  }
  _lstTutorialData.push_back(lstTutorialData);
  SetIsUpdate(true);
  return *this;
}

}  // namespace Data::Tutorial
