#pragma once

#include <cstdint>
#include <vector>

#include <google/protobuf/repeated_field.h>

#include "net/session/model/BaseSource.h"

namespace Data::Servant {

// The servant source of the actor keys registered in the servant book.
class SourceServantBook : public Core::DataObserver::BaseSource<SourceServantBook> {
 public:
  SourceServantBook& Set(const google::protobuf::RepeatedField<std::int32_t>* keys) {
    SetIsUpdate(keys != nullptr);
    if (keys) _actorKeys.assign(keys->begin(), keys->end());
    return *this;
  }
  const std::vector<std::int32_t>& ActorKeys() const { return _actorKeys; }

 protected:
  void OnReset() override { _actorKeys.clear(); }

 private:
  std::vector<std::int32_t> _actorKeys;
};

}  // namespace Data::Servant
