#pragma once

#include <vector>

#include "net/connector/records/movement.pb.h"
#include "net/session/model/BaseSource.h"

namespace Data::Tutorial {

// The tutorials of the last channel-update push, waiting for the update pass.
class SourceTutorialSet : public Core::DataObserver::BaseSource<SourceTutorialSet> {
 public:
  // A non-empty list is kept (copied); a missing or empty one marks the
  // source not updated, so the catalogue stays as it is.
  SourceTutorialSet& Set(const google::protobuf::RepeatedPtrField<KVNF::TutorialDisplay>* tutorials);
  const std::vector<KVNF::TutorialDisplay>& Tutorials() const { return _tutorials; }

 protected:
  void OnReset() override { _tutorials.clear(); }

 private:
  std::vector<KVNF::TutorialDisplay> _tutorials;
};

}  // namespace Data::Tutorial
