/*
 * Keeps a copy of the pushed tutorials; the old ones are cleared first, so a push replaces them
 * and is never added to them.
 */
#include "features/tutorials/data/SourceTutorialSet.h"

namespace Data::Tutorial {

SourceTutorialSet& SourceTutorialSet::Set(const google::protobuf::RepeatedPtrField<KVNF::TutorialDisplay>* tutorials) {
  _tutorials.clear();
  if (!tutorials || tutorials->empty()) {
    SetIsUpdate(false);
    return *this;
  }
  _tutorials.assign(tutorials->begin(), tutorials->end());
  SetIsUpdate(true);
  return *this;
}

}  // namespace Data::Tutorial
