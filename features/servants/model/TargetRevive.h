#pragma once

#include <cstdint>
#include <vector>

#include "features/servants/model/SourceRevive.h"
#include "net/session/model/BaseTarget.h"
#include "net/session/model/ITarget.h"

namespace Data::Servant {

// The outcome of the last revival: which servants, and whether it passed.
class TargetRevive : public Core::DataObserver::BaseTarget<TargetRevive>,
                     public Core::DataObserver::ITarget<SourceRevive> {
 public:
  std::vector<std::int32_t> ActorKeyList;
  bool Success = false;

  void OnUpdate(SourceRevive& source) override {
    const auto& reply = source.Payload();
    // Only replies that passed the result check reach the target.
    Success = reply.has_value();
    ActorKeyList.clear();
    if (reply) ActorKeyList.assign(reply->actor_key().begin(), reply->actor_key().end());
  }
};

}  // namespace Data::Servant
