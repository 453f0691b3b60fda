#pragma once

#include <vector>

#include "data/rows/GameTutorialData.h"
#include "net/session/model/BaseSource.h"

namespace Data::Tutorial {

// The developers' test tutorials (step lists of the tutorial test file),
// waiting for the update pass.
class SourceTestTutorialSet : public Core::DataObserver::BaseSource<SourceTestTutorialSet> {
 public:
  // A non-empty step list is appended; an empty one marks the source not
  // updated.
  SourceTestTutorialSet& Add(const GameTutorialData::List& lstTutorialData);
  const std::vector<GameTutorialData::List>& lstTutorialData() const { return _lstTutorialData; }

 protected:
  void OnReset() override { _lstTutorialData.clear(); }

 private:
  std::vector<GameTutorialData::List> _lstTutorialData;
};

}  // namespace Data::Tutorial
