#pragma once

#include <functional>
#include <utility>

#include "engine/core/Event.h"

namespace Data::PrivateLand {
class TargetInformation;
}

namespace UI::PrivateLand {

// A subscription of a handler to the private-land information target that
// follows the target there is now (the data observer is installed after
// the faces are made, and a reset makes a new target). Main thread only.
class PrivateLandInformationSubscription {
 public:
  using Handler = std::function<void(const Data::PrivateLand::TargetInformation& information)>;

  explicit PrivateLandInformationSubscription(Handler handler) : _handler(std::move(handler)) {}
  ~PrivateLandInformationSubscription();
  PrivateLandInformationSubscription(const PrivateLandInformationSubscription&) = delete;
  PrivateLandInformationSubscription& operator=(const PrivateLandInformationSubscription&) = delete;

  // Subscribes to the target there is now; true when subscribed.
  bool Listen();

 private:
  Handler _handler;
  engine::EventToken _token;
  const Data::PrivateLand::TargetInformation* _target = nullptr;
};

}  // namespace UI::PrivateLand
