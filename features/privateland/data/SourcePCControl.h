#pragma once

#include <google/protobuf/repeated_ptr_field.h>

#include "features/privateland/data/SourcePrivateLandState.h"
#include "net/session/model/BaseSource.h"

namespace KVNF {
class PCControl;
class PCControlUpdate;
}  // namespace KVNF

namespace Data::PCControl {

// The own PC control: a relay start's full record or a channel update
// push's updates. Its private-land state is its only sub-source.
class SourcePCControl : public Core::DataObserver::BaseSource<SourcePCControl> {
 public:
  SourcePCControl& Set(const KVNF::PCControl* control);
  SourcePCControl& Set(const google::protobuf::RepeatedPtrField<KVNF::PCControlUpdate>* updates);

  SourcePrivateLandState& PrivateLandState() { return privateLandState_; }

 protected:
  int OnGetSubSourceCount() const override { return 1; }
  Core::DataObserver::ISource* OnGetSubSource(int index) override {
    return index == 0 ? &privateLandState_ : nullptr;
  }

 private:
  SourcePrivateLandState privateLandState_;
};

}  // namespace Data::PCControl
