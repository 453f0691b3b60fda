#pragma once

#include <functional>
#include <memory>

#include "services/testing/RecordingPlatform.h"

// The platform double of the session's tests: the device facts of a test
// machine and, with `loginManagerSends`, a game login sent as the login
// manager sends it.
class RecordingSessionPlatform : public RecordingPlatform {
 public:
  RecordingSessionPlatform();
  ~RecordingSessionPlatform() override;

  bool LoginToGameServer(std::shared_ptr<ISocialService> service, std::function<void(bool)> onResult,
                         bool isReconnect) override;

  // When set, LoginToGameServer sends the game login of the service's type.
  bool loginManagerSends = false;

 private:
  static MirelDeviceInfo TestDevice();
};
